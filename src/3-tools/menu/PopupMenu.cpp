// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/PopupMenu.h"

#include "lang/LanguageModule.h"
#include "menu/SidebarMenu.h"
#include "lang/AppContext.h"
#include "platform/Platform.h"

#include <QActionGroup>

namespace rubai {
namespace {

constexpr quint32 kRadioCheck = 0x200;
constexpr quint32 kChecked = 0x8;


// Gives an item of the language submenu its menu flags.
void setFlags(QAction* action, quint32 flags, QActionGroup* radioGroup)
{
    if (flags & kRadioCheck) {
        action->setCheckable(true);
        action->setActionGroup(radioGroup); // shown with a round mark
    } else if (flags & kChecked) {
        action->setCheckable(true);
    }
    action->setChecked((flags & kChecked) != 0);
}

} // namespace

int commandOf(const QAction* action) { return action ? action->data().toInt() : PopupMenu::None; }

std::optional<Operation> operationFor(int command)
{
    switch (command) {
    case PopupMenu::LanguageChooser: return Operation::LanguageChooser;
    case PopupMenu::AboutModules: return Operation::AboutModules;
    case PopupMenu::Contents: return Operation::Contents;
    case PopupMenu::Fonts: return Operation::Fonts;
    case PopupMenu::Search: return Operation::SearchModal;
    case PopupMenu::SaveSpread: return Operation::SaveSpreadText;
    case PopupMenu::ExportToWord: return Operation::ExportToWord;
    case PopupMenu::Translators: return Operation::Translators;
    case PopupMenu::SaveRange: return Operation::SaveRange;
    case PopupMenu::Help: return Operation::Help;
    case PopupMenu::Exit: return Operation::Exit;
    case PopupMenu::Divination: return Operation::Divination;
    case PopupMenu::CopySpread: return Operation::CopySpread;
    default: return std::nullopt;
    }
}

PopupMenu::PopupMenu(AppContext& context, CommandTable& commands, QWidget* window)
    : QObject(window), m_context(context), m_commands(commands), m_window(window)
{
    // The second item of the language submenu is the menu's own: its message speaks only
    // from the second choice on.
    m_commands.define(Operation::AboutModules, [this] {
        if (LanguageItemFlags[2] == 0)
            m_context.platform.messageBox(m_window, uiText(m_context, UiText::AboutModules),
                                          uiText(m_context, UiText::AboutModulesTitle),
                                          MessageIcon::Information);
        LanguageItemFlags[2] = 0;
    });
}

QAction* PopupMenu::addCommand(QMenu* menu, const QString& text, int command)
{
    QAction* action = menu->addAction(text);
    action->setData(command);
    if (const auto operation = operationFor(command))
        action->setEnabled(m_commands.isAvailable(*operation));
    return action;
}

PopupMenu::~PopupMenu() { delete m_mainPopup; }

void PopupMenu::InstallMenuHook()
{
    // The menu paints its own strip, so the hook hands nothing over: every event of the
    // window goes on unchanged. It marks the menu as attached until the program ends.
    m_window->installEventFilter(this);
    m_hooked = true;
    LanguageItemFlags[0] = kRadioCheck | kChecked;
    LanguageItemFlags[2] = 8;
    BuildPopupMenu();
}

void PopupMenu::RemoveMenuHook()
{
    m_window->removeEventFilter(this);
    m_hooked = false;
    delete m_mainPopup; // its language submenu goes with it
}

void PopupMenu::BuildPopupMenu()
{
    const LanguageBatch texts(m_context.language.languagePath(), m_context.language.defaultModulePath(),
                              QStringLiteral("L18"),
                              {QStringLiteral("L3"), QStringLiteral("L8"), QStringLiteral("L22"),
                               QStringLiteral("L6"), QStringLiteral("L7"), QStringLiteral("L33"),
                               QStringLiteral("L1"), QStringLiteral("L11"), QStringLiteral("L48"),
                               QStringLiteral("L49"), QStringLiteral("L50"), QStringLiteral("L54"),
                               QStringLiteral("L57")});
    const auto text = [&texts](const char* key) { return texts.text(QLatin1String(key)); };

    delete m_mainPopup;
    auto* menu = new SidebarMenu([this] { return m_window->windowTitle(); });
    menu->setObjectName(QStringLiteral("MainPopup"));
    m_mainPopup = menu;
    m_languageSubmenu = new QMenu(text("L18"), menu);
    m_languageSubmenu->setObjectName(QStringLiteral("LanguageSubmenu"));
    auto* radioGroup = new QActionGroup(m_languageSubmenu);
    setFlags(addCommand(m_languageSubmenu, text("L48"), LanguageChooser), LanguageItemFlags[0], radioGroup);
    setFlags(addCommand(m_languageSubmenu, text("L49"), AboutModules), LanguageItemFlags[1], radioGroup);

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
    if (const auto operation = operationFor(command))
        m_commands.run(*operation);
}

} // namespace rubai
