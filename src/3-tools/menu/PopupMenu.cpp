// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/PopupMenu.h"

#include "lang/AppContext.h"
#include "lang/LanguageModule.h"
#include "menu/SidebarMenu.h"
#include "platform/Platform.h"

#include <QActionGroup>

namespace rubai {
namespace {

// Gives an item of the language submenu its mark: a round one, as one of a set of choices.
void mark(QAction* action, bool marked, QActionGroup* radioGroup)
{
    if (!marked)
        return;
    action->setCheckable(true);
    action->setActionGroup(radioGroup);
    action->setChecked(true);
}

} // namespace

std::optional<Operation> operationOf(const QAction* action)
{
    if (!action || action->data().metaType() != QMetaType::fromType<Operation>())
        return std::nullopt;
    return action->data().value<Operation>();
}

PopupMenu::PopupMenu(AppContext& context, CommandTable& commands, QWidget* window)
    : QObject(window), m_context(context), m_commands(commands), m_window(window)
{
    // The second item of the language submenu is the menu's own: its message speaks only
    // from the second choice on.
    m_commands.define(Operation::AboutModules, [this] {
        if (!aboutModulesQuiet)
            m_context.platform.messageBox(m_window,
                                          uiText(m_context, UiText::AboutModules),
                                          uiText(m_context, UiText::AboutModulesTitle),
                                          MessageIcon::Information);
        aboutModulesQuiet = false;
    });
}

QAction* PopupMenu::addCommand(QMenu* menu, const QString& text, std::optional<Operation> operation)
{
    QAction* action = menu->addAction(text);
    if (operation) {
        action->setData(QVariant::fromValue(*operation));
        action->setEnabled(m_commands.isAvailable(*operation));
    }
    return action;
}

PopupMenu::~PopupMenu() { delete m_mainPopup; }

void PopupMenu::InstallMenuHook()
{
    // The menu paints its own strip, so the hook hands nothing over: every event of the
    // window goes on unchanged. It marks the menu as attached until the program ends.
    m_window->installEventFilter(this);
    m_hooked = true;
    languageMarks.chooser = true;
    aboutModulesQuiet = true;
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
    const LanguageBatch texts(m_context.language.languagePath(),
                              m_context.language.defaultModulePath(),
                              QStringLiteral("L18"),
                              {QStringLiteral("L3"),
                               QStringLiteral("L8"),
                               QStringLiteral("L22"),
                               QStringLiteral("L6"),
                               QStringLiteral("L7"),
                               QStringLiteral("L33"),
                               QStringLiteral("L1"),
                               QStringLiteral("L11"),
                               QStringLiteral("L48"),
                               QStringLiteral("L49"),
                               QStringLiteral("L50"),
                               QStringLiteral("L54"),
                               QStringLiteral("L57")});
    const auto text = [&texts](const char* key) { return texts.text(QLatin1String(key)); };

    delete m_mainPopup;
    auto* menu = new SidebarMenu([this] { return m_window->windowTitle(); });
    menu->setObjectName(QStringLiteral("MainPopup"));
    m_mainPopup = menu;
    m_languageSubmenu = new QMenu(text("L18"), menu);
    m_languageSubmenu->setObjectName(QStringLiteral("LanguageSubmenu"));
    auto* radioGroup = new QActionGroup(m_languageSubmenu);
    mark(addCommand(m_languageSubmenu, text("L48"), Operation::LanguageChooser), languageMarks.chooser, radioGroup);
    mark(addCommand(m_languageSubmenu, text("L49"), Operation::AboutModules), languageMarks.aboutModules, radioGroup);

    // The strip has a column of its own; its item takes no row and does nothing.
    QAction* strip = addCommand(menu, QString(), std::nullopt);
    strip->setVisible(false);
    menu->addMenu(m_languageSubmenu);
    addCommand(menu, text("L3"), Operation::Contents);
    menu->addSeparator();
    addCommand(menu, text("L8"), Operation::Fonts);
    addCommand(menu, text("L22"), Operation::SearchModal);
    addCommand(menu, text("L6"), Operation::SaveSpreadText);
    addCommand(menu, text("L7"), Operation::ExportToWord);
    addCommand(menu, text("L33"), Operation::Translators);
    addCommand(menu, text("L1"), Operation::SaveRange);
    addCommand(menu, text("L50"), Operation::Help);
    addCommand(menu, text("L54"), Operation::Divination);
    addCommand(menu, text("L57"), Operation::CopySpread);
    menu->addSeparator();
    addCommand(menu, text("L11"), Operation::Exit);
}

void PopupMenu::ShowPopupMenu(QPoint globalPosition)
{
    if (!m_mainPopup)
        return;
    carryOut(operationOf(m_mainPopup->exec(globalPosition)));
}

void PopupMenu::carryOut(std::optional<Operation> operation)
{
    if (operation)
        m_commands.run(*operation);
}

} // namespace rubai
