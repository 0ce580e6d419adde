// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu/CommandTable.h"
#include "menu/SidebarMenu.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

namespace rubai {

struct AppContext;

// The main window's context menu: built from the current language, shown at the pointer,
// and the chosen command carried out through the command table the menu bar uses too.
// One instance per program, owned by the main window.
class PopupMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PopupMenu)

public:
    enum Command : int {
        None = 0,
        Sidebar = 1000,
        LanguageChooser = 1101,
        AboutModules = 1102,
        Contents = 1200,
        Fonts = 1300,
        Search = 1400,
        SaveSpread = 1500,
        ExportToWord = 1600,
        Translators = 1700,
        SaveRange = 1800,
        Help = 1900,
        Exit = 2000,
        Divination = 2100,
        CopySpread = 2200,
    };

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

    // What a choice does; 0 (closed without a choice) and 1000 (the strip) do nothing, and
    // so does a command whose operation is not available (its item is greyed).
    void carryOut(int command);

    SidebarMenu* MainPopup() const { return m_mainPopup; }
    QMenu* LanguageSubmenu() const { return m_languageSubmenu; }

    // Menu flags of the submenu's two items, and the word that command 1102 consults.
    std::array<quint32, 3> LanguageItemFlags{0, 0, 0};

private:
    QAction* addCommand(QMenu* menu, const QString& text, int command);

    AppContext& m_context;
    CommandTable& m_commands;
    QWidget* m_window;
    QPointer<SidebarMenu> m_mainPopup;
    QPointer<QMenu> m_languageSubmenu;
    bool m_hooked = false;
};

// A menu item's command id.
int commandOf(const QAction* action);

// The operation a command id of the context menu runs; none for 0, the strip and unknown ids.
std::optional<Operation> operationFor(int command);

} // namespace rubai
