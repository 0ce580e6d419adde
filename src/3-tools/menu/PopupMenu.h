// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu/CommandTable.h"
#include "menu/SidebarMenu.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <optional>

namespace rubai {

struct AppContext;

// The main window's context menu: built from the current language, shown at the pointer,
// and the chosen command carried out through the command table the menu bar uses too.
// One instance per program, owned by the main window. Each item carries its operation; the
// command ids the items were once known by:
//
//   1000  the caption strip        1500  SaveSpreadText    2000  Exit
//   1101  LanguageChooser          1600  ExportToWord      2100  Divination
//   1102  AboutModules             1700  Translators       2200  CopySpread
//   1200  Contents                 1800  SaveRange
//   1300  Fonts                    1900  Help
//   1400  SearchModal
class PopupMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PopupMenu)

public:
    PopupMenu(AppContext& context, CommandTable& commands, QWidget* window);
    ~PopupMenu() override;

    // Attaches the menu to the main window: sets the submenu's marks and builds the menu.
    void InstallMenuHook();
    // Detaches it again and destroys the menu; safe to run twice.
    void RemoveMenuHook();
    bool isHooked() const { return m_hooked; }

    // Builds the menu anew from the current language module.
    void BuildPopupMenu();

    // Shows the menu where the right button went down and carries out the choice.
    void ShowPopupMenu(QPoint globalPosition);

    // What a choice does: nothing for a menu closed without a choice or for the strip, nor for
    // an operation that is not available (its item is greyed).
    void carryOut(std::optional<Operation> operation);

    SidebarMenu* MainPopup() const { return m_mainPopup; }
    QMenu* LanguageSubmenu() const { return m_languageSubmenu; }

    // Whether each item of the language submenu shows a round mark. Attaching the menu marks
    // the chooser's; nothing marks the other.
    struct LanguageMarks
    {
        bool chooser = false;
        bool aboutModules = false;
    };
    LanguageMarks languageMarks;
    // Set when the menu is attached: the next choice of the item about language modules says
    // nothing and clears it, so the message speaks from the second choice on.
    bool aboutModulesQuiet = false;

private:
    QAction* addCommand(QMenu* menu, const QString& text, std::optional<Operation> operation);

    AppContext& m_context;
    CommandTable& m_commands;
    QWidget* m_window;
    QPointer<SidebarMenu> m_mainPopup;
    QPointer<QMenu> m_languageSubmenu;
    bool m_hooked = false;
};

// The operation a menu item runs; none for the strip, a separator and the item that opens
// the language submenu.
std::optional<Operation> operationOf(const QAction* action);

} // namespace rubai
