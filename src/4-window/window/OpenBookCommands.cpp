// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's menus do: every operation defined once in the command table,
// which the menu bar and the context menu both dispatch to.
#include "window/OpenBook.h"

#include "help/HelpFile.h"
#include "help/HelpWindow.h"
#include "lang/AppContext.h"
#include "lang/LanguageSwitch.h"
#include "menu/PagePrompt.h"
#include "output/PrintSpread.h"
#include "output/TextSave.h"
#include "output/WordExport.h"
#include "platform/Platform.h"
#include "search/BookmarksDialog.h"
#include "window/WindowZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

namespace rubai {

// Each menu operation is tied here to a lambda that acts on the window when chosen, and the menu
// bar's items are then bound to those operations. Dialog operations go through the form registry
// by name, while the others call the window, its zoom or the free functions for printing, saving
// and export. The constructor runs defineCommands and bindMenuBar once, after the menu is built.
// markMenuState runs again after each language pass, because the module in use may have changed.
void OpenBook::defineCommands()
{
    using Op = Operation;
    // The returned lambda keeps the bare pointer, not a copy of the text, so pass only string
    // literals, which live as long as the program.
    const auto dialog = [this](const char* name) { return [this, name] { showDialog(QLatin1String(name)); }; };
    m_commands.define(Op::Contents, [this] { showContentsList(); });
    m_commands.define(Op::GoToNumber, [this] { PromptForPage(m_context, this); });
    m_commands.define(Op::LanguageChooser, dialog("frmLang"));
    m_commands.define(Op::RussianInterface, [this] { switchToShippedModule(kRussianModule); });
    m_commands.define(Op::EnglishInterface, [this] { switchToShippedModule(kEnglishModule); });
    m_commands.define(Op::Fonts, dialog("font1"));
    // Search and SearchModal open the same form: this one leaves the book usable beside it, the
    // other blocks the book unless the form is already visible, when showDialog only brings it
    // forward.
    m_commands.define(Op::Search, [this] { showModeless(QStringLiteral("frmFind")); });
    m_commands.define(Op::SearchModal, dialog("frmFind"));
    m_commands.define(Op::Translators, dialog("per"));
    m_commands.define(Op::SaveRange, dialog("Dialog"));
    m_commands.define(Op::BookmarksList, [this] { showModeless(QStringLiteral("frmBMarks")); });
    m_commands.define(Op::AddBookmark, [this] {
        // The bookmarks window holds the list: touching it loads it, hidden if it was.
        if (auto* bookmarks = m_context.language.forms().touchAs<BookmarksDialog>(QStringLiteral("frmBMarks")))
            bookmarks->addCurrentSpread();
    });
    m_commands.define(Op::Divination, dialog("Dialog1"));
    m_commands.define(Op::SaveSpreadText, [this] { SaveSpreadText(m_context, this); });
    m_commands.define(Op::Print, [this] { PrintSpread(m_context, this); });
    m_commands.define(Op::ExportToWord, [this] { ExportSpreadToWord(m_context, this); });
    m_commands.define(Op::BackToBook, [this] { lblOk_Click(); });
    m_commands.define(Op::AboutView, [this] { About_Click(); });
    m_commands.define(Op::Exit, [this] { exitProgram(); });
    m_commands.define(Op::LanguageProgram, [this] {
        // A separate program beside the book; when it is not there nothing happens.
        m_context.platform.startProgram(languageProgramPath(), {}, {});
    });
    m_commands.define(Op::Help, [this] { showHelp(); });
    // m_zoom is still null while this table is filled, since createZoom runs later in the
    // constructor. The lambdas therefore capture the window and read the pointer when called.
    m_commands.define(Op::ZoomIn, [this] { m_zoom->zoomIn(); });
    m_commands.define(Op::ZoomOut, [this] { m_zoom->zoomOut(); });
    m_commands.define(Op::ZoomReset, [this] { m_zoom->actualSize(); });
    m_commands.define(Op::FullScreen, [this] { m_zoom->toggleFullScreen(); });
    m_commands.define(Op::CopySpread, [this] {
        // The stored texts are joined left page first: "A" and "B" give "A", a CR LF pair, then
        // "B".
        m_context.platform.setClipboardText(leftPageText() + QStringLiteral("\r\n") + rightPageText());
    });
}

void OpenBook::bindMenuBar()
{
    using Op = Operation;
    // lan and lang differ by one letter but not in role: lan opens the chooser dialog, lang starts
    // the separate program. SearchModal, Translators, Divination and CopySpread get no item here.
    const std::pair<QAction*, Op> items[] = {
        {m_menu.OGL, Op::Contents},
        {m_menu.FindPg, Op::GoToNumber},
        {m_menu.sir, Op::SaveRange},
        {m_menu.FindTx, Op::Search},
        {m_menu.lan, Op::LanguageChooser},
        {m_menu.SaveAs, Op::SaveSpreadText},
        {m_menu.MsWordApp, Op::ExportToWord},
        {m_menu.Fonts, Op::Fonts},
        {m_menu.Prt, Op::Print},
        {m_menu.Back, Op::BackToBook},
        {m_menu.Xit, Op::Exit},
        {m_menu.BMList, Op::BookmarksList},
        {m_menu.BMSet, Op::AddBookmark},
        {m_menu.lang, Op::LanguageProgram},
        {m_menu.About, Op::AboutView},
        {m_menu.Ru, Op::RussianInterface},
        {m_menu.En, Op::EnglishInterface},
        {m_menu.HelpItem, Op::Help},
        {m_menu.ZoomIn, Op::ZoomIn},
        {m_menu.ZoomOut, Op::ZoomOut},
        {m_menu.ZoomReset, Op::ZoomReset},
        {m_menu.FullScreen, Op::FullScreen},
    };
    for (const auto& [action, operation] : items) {
        m_commands.bind(action, operation);
        // In full screen the menu bar is hidden: the window holds the items too, so that
        // their keys still work.
        addAction(action);
    }
    // BMGo and BMDel have no action.

    // The two interface items are a pair of radio marks that follow the module in use.
    auto* interfaceItems = new QActionGroup(this);
    // At most one mark, and none is allowed: a module that is neither of these two leaves both
    // items unmarked.
    interfaceItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* item : {m_menu.Ru, m_menu.En}) {
        item->setCheckable(true);
        interfaceItems->addAction(item);
    }
}

// Also called by afterLanguagePass while the help window is visible, so the path is worked out
// afresh from the current language's texts.
void OpenBook::showHelp()
{
    const QString path = helpFilePath(m_context.folders.helpFile, m_context.language.texts().helpFileName());
    const HelpReading help = readHelpFile(path);
    if (help.outcome != HelpReading::Outcome::Read) {
        // The two-argument arg() fills both places in one pass, so a percent sign and digit inside
        // the path is not taken for a place to fill.
        const QString message = help.outcome == HelpReading::Outcome::Missing
                                    ? uiText(m_context, UiText::HelpNotFound).arg(path)
                                    : uiText(m_context, UiText::HelpNotOpened).arg(path, help.error);
        m_context.platform.messageBox(this, message, QString(), MessageIcon::Exclamation);
        return;
    }
    // The window is touched only after a successful read, and filled before it is shown; a failed
    // read leaves an open help window with its earlier text.
    if (auto* window = m_context.language.forms().touchAs<HelpWindow>(QStringLiteral("frmHelp"))) {
        window->showHelp(uiText(m_context, UiText::HelpTitle), help.text, uiText(m_context, UiText::HelpFindLabel));
        showModeless(QStringLiteral("frmHelp"));
    }
}

QString OpenBook::languageProgramPath() const { return m_context.workingFolder + QStringLiteral("/lang.exe"); }

void OpenBook::switchToShippedModule(const QString& fileName)
{
    // The path is composed just as markMenuState composes it for its existence check; keep the two
    // alike, or an item could be enabled for a file that is not the one loaded.
    switchInterfaceLanguage(m_context, this, m_context.folders.languages + QLatin1Char('/') + fileName);
}

void OpenBook::markMenuState()
{
    // A menu item whose module or program is not there is greyed rather than doing nothing.
    const QString inUse = QFileInfo(m_context.language.languagePath()).fileName();
    const std::pair<QAction*, const QString&> modules[] = {{m_menu.Ru, kRussianModule}, {m_menu.En, kEnglishModule}};
    for (const auto& [item, fileName] : modules) {
        item->setEnabled(QFileInfo::exists(m_context.folders.languages + QLatin1Char('/') + fileName));
        // Only the file name is compared, ignoring case and folder, so "ABC" in use matches "abc".
        // The mark does not depend on the file still existing, which decides only whether the item
        // is enabled.
        item->setChecked(inUse.compare(fileName, Qt::CaseInsensitive) == 0);
    }
    const bool languageProgram = QFileInfo::exists(languageProgramPath());
    m_menu.lang->setEnabled(languageProgram);
    // Set again on each pass, so that the tip is in the new language; an empty one is passed when
    // the program is present.
    setGreyedTip(m_menu.lang, languageProgram ? QString() : uiText(m_context, UiText::TranslationsMissing));
}

} // namespace rubai
