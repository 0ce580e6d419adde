// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/PopupMenu.h"

#include "app/AppContext.h"
#include "book/OpenBook.h"
#include "lang/LanguageModule.h"
#include "menu/SidebarMenu.h"
#include "platform/Platform.h"

#include <QActionGroup>

namespace rubai {
namespace {

constexpr quint32 kRadioCheck = 0x200;
constexpr quint32 kChecked = 0x8;

QString aboutModulesMessage()
{
    return QStringLiteral("Языковые модули - файлы с расширением <lng>.\r\n"
                          "В них содержатся метки и текст на разных языках,\r\n"
                          "Вы можете переводить их на любой язык...\r\n"
                          "Приятного Вам чтения.");
}

QAction* addCommand(QMenu* menu, const QString& text, int command)
{
    QAction* action = menu->addAction(text);
    action->setData(command);
    return action;
}

// An item of the language submenu with its menu flags.
QAction* addFlaggedCommand(QMenu* menu, const QString& text, int command, quint32 flags,
                           QActionGroup* radioGroup)
{
    QAction* action = addCommand(menu, text, command);
    if (flags & kRadioCheck) {
        action->setCheckable(true);
        action->setActionGroup(radioGroup); // shown with a round mark
    } else if (flags & kChecked) {
        action->setCheckable(true);
    }
    action->setChecked((flags & kChecked) != 0);
    return action;
}

} // namespace

int commandOf(const QAction* action) { return action ? action->data().toInt() : PopupMenu::None; }

PopupMenu::PopupMenu(AppContext& context, OpenBook& book) : QObject(&book), m_context(context), m_book(book) {}

PopupMenu::~PopupMenu() { delete m_mainPopup; }

void PopupMenu::InstallMenuHook()
{
    // The menu paints its own strip, so the hook hands nothing over: every event of the
    // window goes on unchanged. It marks the menu as attached until the program ends.
    m_book.installEventFilter(this);
    m_hooked = true;
    LanguageItemFlags[0] = kRadioCheck | kChecked;
    LanguageItemFlags[2] = 8;
    BuildPopupMenu();
}

void PopupMenu::RemoveMenuHook()
{
    m_book.removeEventFilter(this);
    m_hooked = false;
    delete m_mainPopup; // its language submenu goes with it
}

void PopupMenu::BuildPopupMenu()
{
    const LanguageBatch texts(m_book.languagePath(), m_book.defaultModulePath(), QStringLiteral("L18"),
                              {QStringLiteral("L3"), QStringLiteral("L8"), QStringLiteral("L22"),
                               QStringLiteral("L6"), QStringLiteral("L7"), QStringLiteral("L33"),
                               QStringLiteral("L1"), QStringLiteral("L11"), QStringLiteral("L48"),
                               QStringLiteral("L49"), QStringLiteral("L50"), QStringLiteral("L54"),
                               QStringLiteral("L57")});
    const auto text = [&texts](const char* key) { return texts.text(QLatin1String(key)); };

    delete m_mainPopup;
    auto* menu = new SidebarMenu([this] { return m_book.windowTitle(); });
    menu->setObjectName(QStringLiteral("MainPopup"));
    m_mainPopup = menu;
    m_languageSubmenu = new QMenu(text("L18"), menu);
    m_languageSubmenu->setObjectName(QStringLiteral("LanguageSubmenu"));
    auto* radioGroup = new QActionGroup(m_languageSubmenu);
    addFlaggedCommand(m_languageSubmenu, text("L48"), LanguageChooser, LanguageItemFlags[0], radioGroup);
    addFlaggedCommand(m_languageSubmenu, text("L49"), AboutModules, LanguageItemFlags[1], radioGroup);

    // The strip has a column of its own; its item takes no row.
    QAction* strip = addCommand(menu, QString(), Sidebar);
    strip->setVisible(false);
    menu->addMenu(m_languageSubmenu);
    addCommand(menu, text("L3"), Contents);
    menu->addSeparator();
    addCommand(menu, text("L8"), Fonts);
    addCommand(menu, text("L22"), Search);
    addCommand(menu, text("L6"), SaveSpread);
    addCommand(menu, text("L7"), ExportToWord);
    addCommand(menu, text("L33"), Translators);
    addCommand(menu, text("L1"), SaveRange);
    addCommand(menu, text("L50"), Help);
    addCommand(menu, text("L54"), Divination);
    addCommand(menu, text("L57"), CopySpread);
    menu->addSeparator();
    addCommand(menu, text("L11"), Exit);
}

void PopupMenu::ShowPopupMenu(QPoint globalPosition)
{
    if (!m_mainPopup)
        return;
    carryOut(commandOf(m_mainPopup->exec(globalPosition)));
}

void PopupMenu::carryOut(int command)
{
    switch (command) {
    case LanguageChooser: m_book.showDialog(QStringLiteral("frmLang")); break;
    case AboutModules:
        if (LanguageItemFlags[2] == 0)
            m_context.platform.messageBox(&m_book, aboutModulesMessage(), QStringLiteral("От авторов..."),
                                          MessageIcon::Information);
        LanguageItemFlags[2] = 0;
        break;
    case Contents: m_book.showContentsList(); break;
    case Fonts: m_book.showDialog(QStringLiteral("font1")); break;
    case Help: m_context.platform.openExternal(m_context.programFolder + QStringLiteral("/vorn.txt")); break;
    case Exit:
        RemoveMenuHook();
        m_book.close(); // its closing ends the program
        break;
    case CopySpread:
        m_context.platform.setClipboardText(m_book.leftPageText() + QStringLiteral("\r\n") + m_book.rightPageText());
        break;
    // Carried out by the windows they open, as those are built:
    case Search:       // the search window, modal
    case SaveSpread:   // saving the spread as text
    case ExportToWord: // the word-processor export
    case Translators:  // the translators window
    case SaveRange:    // the range-saving window
    case Divination:   // the divination window
    case None:
    case Sidebar:
    default: break;
    }
}

} // namespace rubai
