// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's dialogs, built at their first showing, and the places of its own texts.
#include "window/OpenBook.h"

#include "help/HelpWindow.h"
#include "lang/AppContext.h"
#include "lang/FormRegistry.h"
#include "lang/LanguageChooser.h"
#include "menu/PopupMenu.h"
#include "platform/Platform.h"
#include "search/BookmarkFile.h"
#include "search/BookmarksDialog.h"
#include "search/FindDialog.h"
#include "search/RangeDialog.h"
#include "search/TranslatorsDialog.h"
#include "settings/FontDialog.h"
#include "settings/LookSavedAtLoad.h"
#include "speech/DivinationDialog.h"
#include "widgets/ClickLabel.h"
#include "window/AboutView.h"
#include "window/ContentsList.h"
#include "window/PageLabel.h"
#include "window/WindowZoom.h"

#include <QDialog>

#include <utility>

namespace rubai {

void OpenBook::registerDialogs()
{
    // Each dialog is built when it is first shown or touched, not before.
    FormRegistry& forms = m_context.language.forms();
    forms.addForm(QStringLiteral("font1"), [this] { return new FontDialog(m_context, this); });
    forms.addForm(QStringLiteral("frmLang"), [this] { return new LanguageChooser(m_context, this); });
    forms.addForm(QStringLiteral("frmFind"), [this] { return new FindDialog(m_context, this); });
    forms.addForm(QStringLiteral("frmBMarks"), [this] {
        return new BookmarksDialog(m_context, this, std::exchange(m_bookmarksAtStart, std::nullopt));
    });
    forms.addForm(QStringLiteral("per"), [this] { return new TranslatorsDialog(m_context, this); });
    forms.addForm(QStringLiteral("Dialog"), [this] { return new RangeDialog(m_context, this); });
    forms.addForm(QStringLiteral("Dialog1"), [this] { return new DivinationDialog(m_context, this); });
    forms.addForm(QStringLiteral("frmHelp"), [this] { return new HelpWindow(m_context, this); });
    m_context.language.setMainWindowHooks({
        [this] { return aboutViewShown(); },
        [this](const QString& title) { setAboutTitle(title); },
        [this] { m_popup->BuildPopupMenu(); },
        [this] { afterLanguagePass(); },
    });
}

void OpenBook::registerTextPlaces()
{
    std::vector<TextPlace> places{
        place::caption(m_menu.sir, "L1"),
        place::caption(m_menu.Menupopup, "L2"),
        place::caption(m_menu.OGL, "L3"),
        place::caption(m_menu.FindPg, "L4"),
        place::caption(m_menu.FindTx, "L5"),
        place::caption(m_menu.SaveAs, "L6"),
        place::caption(m_menu.MsWordApp, "L7"),
        place::caption(m_menu.Fonts, "L8"),
        place::caption(m_menu.Prt, "L9"),
        place::caption(m_menu.Back, "L10"),
        place::caption(m_menu.Xit, "L11"),
        place::caption(m_menu.BMark, "L12"),
        place::caption(m_menu.BMList, "L13"),
        place::caption(m_menu.BMSet, "L14"),
        place::caption(m_menu.BMGo, "L15"),
        place::caption(m_menu.BMDel, "L16"),
        place::caption(m_menu.About, "L17"),
        place::caption(m_menu.IF, "L18"),
        place::caption(m_menu.En, "L19"),
        place::caption(m_menu.Ru, "L20"),
        place::caption(m_menu.lang, "L21"),
        place::caption(m_menu.lan, "L34"),
        place::caption(m_menu.HelpItem, "L50"),
        place::caption(m_menu.mnuHelp, UiText::HelpMenuTitle),
        place::caption(m_menu.Zoom, UiText::ZoomMenu),
        place::caption(m_menu.ZoomIn, UiText::ZoomIn),
        place::caption(m_menu.ZoomOut, UiText::ZoomOut),
        place::caption(m_menu.ZoomReset, UiText::ZoomReset),
        place::caption(m_menu.FullScreen, UiText::FullScreen),
        place::toolTip(LblBack, UiText::PreviousTip),
        place::toolTip(LblNext, UiText::NextTip),
        place::toolTip(LblExit, UiText::ExitTip),
        place::accessibleName(lstOgl, "L3"),
        place::accessibleName(LblExit, "L11"),
    };
    for (const TextPlace& about : m_about->textPlaces())
        places.push_back(about);
    m_context.language.registerPlaces(this, std::move(places));
}

void OpenBook::showDialog(const QString& name)
{
    auto* dialog = qobject_cast<QDialog*>(m_context.language.forms().touch(name));
    if (!dialog)
        return;
    // A window already open without modality cannot become modal; it comes forward instead.
    if (dialog->isVisible()) {
        showModeless(name);
        return;
    }
    m_context.platform.showModal(dialog);
}

void OpenBook::showModeless(const QString& name)
{
    QWidget* dialog = m_context.language.forms().touch(name);
    if (!dialog)
        return;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void OpenBook::afterLanguagePass()
{
    // The texts the edition carries follow the language too, once the book has been read.
    if (m_eofId > 0) {
        putNavigationCaptions();
        m_about->fill(m_eofId);
    }
    if (const QWidget* help = m_context.language.forms().existing(QStringLiteral("frmHelp")); help && help->isVisible())
        showHelp();
    markMenuState();
    m_zoom->fitWindow(); // the menu bar may take another height in the new language
    if (m_languagePassed)
        return;
    m_languagePassed = true;
    // The dialogs wait for their first showing; what building them in the run's first pass
    // brought about is done here: the bookmark list read as the file is now, the font
    // dialog's save of the look while its face is the program's own, and the chooser's word
    // when the language folder holds no module.
    if (!m_context.language.forms().existing(QStringLiteral("frmBMarks")))
        m_bookmarksAtStart = readBookmarkFile(m_context.folders.bookmarkFileToRead());
    saveLookAtStart(m_context.folders, m_look.size);
    endWithoutModules(m_context, this);
}

} // namespace rubai
