// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/OpenBookMenu.h"

#include <QMenu>
#include <QMenuBar>

namespace rubai {
namespace {

// Builds the book's menu bar and returns pointers to its menus and actions. Each captioned item
// gets an object name, a built-in caption and a caption key stored as a dynamic property, which
// captionKeyOf reads back. The helpers addItem, addSubmenu and addSeparator do this for menu
// entries, and the order of their calls is the order on screen. Qt's parent links own the objects,
// so the returned pointers last only as long as the menu bar.
const char* const kCaptionKeyProperty = "captionKey";

// What addItem needs for one entry. The pointers are not owned; string literals are passed in, and
// Qt's setters keep their own copies.
struct MenuItem
{
    const char* name;
    const char* captionKey;
    // Decoded as UTF-8, unlike the name and key, which are read as Latin-1. An '&' marks the
    // letter used with Alt.
    const char* builtInCaption;
    // Must differ from the others in this menu bar, because Qt treats a shared shortcut as
    // ambiguous and triggers neither action.
    QKeySequence shortcut;
};

QAction* addItem(QMenu* menu, const MenuItem& item)
{
    auto* action = menu->addAction(QString::fromUtf8(item.builtInCaption));
    action->setObjectName(QLatin1String(item.name));
    action->setProperty(kCaptionKeyProperty, QLatin1String(item.captionKey));
    action->setShortcut(item.shortcut);
    return action;
}

// Creates the menu but does not attach it: parent only settles ownership, and the caller still has
// to pass the result to addMenu.
QMenu* addSubmenu(QWidget* parent, const char* name, const char* captionKey, const char* caption)
{
    auto* menu = new QMenu(QString::fromUtf8(caption), parent);
    menu->setObjectName(QLatin1String(name));
    // The entry seen in the parent bar or menu is the menu's own action, so name and key go there
    // as well.
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setProperty(kCaptionKeyProperty, QLatin1String(captionKey));
    return menu;
}

// Separators get a name but no caption key, so captionKeyOf returns an empty string for them.
QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

} // namespace

OpenBookMenu buildOpenBookMenu(QMenuBar* menuBar)
{
    OpenBookMenu m;
    m.Menupopup = addSubmenu(menuBar, "Menupopup", "L2", "&Book");
    menuBar->addMenu(m.Menupopup);
    m.OGL = addItem(m.Menupopup, {"OGL", "L3", "&Contents", QKeySequence(Qt::CTRL | Qt::Key_A)});
    m.FindPg = addItem(m.Menupopup, {"FindPg", "L4", "&Go to rubai...", QKeySequence(Qt::Key_F3)});
    m.sir = addItem(m.Menupopup, {"sir", "L1", "Save a &range...", QKeySequence(Qt::CTRL | Qt::Key_C)});
    m.FindTx = addItem(m.Menupopup, {"FindTx", "L5", "&Search...", QKeySequence(Qt::CTRL | Qt::Key_T)});
    m.lan = addItem(m.Menupopup, {"lan", "L34", "&Language...", QKeySequence(Qt::CTRL | Qt::Key_I)});
    m.IF = addSubmenu(m.Menupopup, "IF", "L18", "&Interface");
    // Attached at this point so that the submenu sits between lan and the separator I1.
    m.Menupopup->addMenu(m.IF);
    m.Ru = addItem(m.IF, {"Ru", "L20", "Russian", QKeySequence(Qt::CTRL | Qt::Key_R)});
    m.En = addItem(m.IF, {"En", "L19", "English", QKeySequence(Qt::CTRL | Qt::Key_E)});
    m.I1 = addSeparator(m.Menupopup, "I1");
    m.SaveAs = addItem(m.Menupopup, {"SaveAs", "L6", "Sa&ve...", QKeySequence(Qt::CTRL | Qt::Key_S)});
    m.MsWordApp = addItem(m.Menupopup, {"MsWordApp", "L7", "E&xport to word processor", QKeySequence(Qt::CTRL | Qt::Key_Q)});
    m.Fonts = addItem(m.Menupopup, {"Fonts", "L8", "&Font and colour...", QKeySequence(Qt::CTRL | Qt::Key_F)});
    m.Prt = addItem(m.Menupopup, {"Prt", "L9", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P)});
    m.Back = addItem(m.Menupopup, {"Back", "L10", "Back to the &book", QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    m.I3 = addSeparator(m.Menupopup, "I3");
    m.Xit = addItem(m.Menupopup, {"Xit", "L11", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)});

    m.BMark = addSubmenu(menuBar, "BMark", "L12", "Book&marks");
    menuBar->addMenu(m.BMark);
    m.BMList = addItem(m.BMark, {"BMList", "L13", "&Bookmarks...", QKeySequence(Qt::CTRL | Qt::Key_L)});
    m.BMSet = addItem(m.BMark, {"BMSet", "L14", "&Add bookmark", QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    m.BMGo = addItem(m.BMark, {"BMGo", "L15", "&Go to bookmark", QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m.BMDel = addItem(m.BMark, {"BMDel", "L16", "&Delete bookmark", QKeySequence(Qt::SHIFT | Qt::Key_Delete)});

    // The last two sit directly on the bar as plain actions, so a click triggers them without
    // opening a menu. They are set up by hand because addItem takes a QMenu.
    m.lang = menuBar->addAction(QStringLiteral("&Translate"));
    m.lang->setObjectName(QStringLiteral("lang"));
    m.lang->setProperty(kCaptionKeyProperty, QStringLiteral("L21"));
    m.About = menuBar->addAction(QStringLiteral("&About"));
    m.About->setObjectName(QStringLiteral("About"));
    m.About->setProperty(kCaptionKeyProperty, QStringLiteral("L17"));
    return m;
}

QString captionKeyOf(const QAction* action)
{
    // An action without the property gives an invalid QVariant, which converts to an empty string.
    // The action itself must not be null.
    return action->property(kCaptionKeyProperty).toString();
}

} // namespace rubai
