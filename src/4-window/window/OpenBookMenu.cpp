// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/OpenBookMenu.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>

namespace rubai {
namespace {

// Shows the tip of a greyed item of the menu bar, which says why it is greyed; a bar shows
// no tips of its own.
class GreyedItemTips final : public QObject
{
public:
    // The bar is the filter's parent as well as the object it watches, so the filter is deleted
    // together with the bar.
    explicit GreyedItemTips(QMenuBar* bar) : QObject(bar), m_bar(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_bar || event->type() != QEvent::ToolTip)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        // actionAt wants a position in the bar's own coordinates, which pos() gives. It returns
        // null where no item lies.
        const QAction* item = m_bar->actionAt(help->pos());
        // No item, an enabled item and a greyed item without a stored reason all end as an empty
        // string, so a reason can be stored early and stays unseen until the item is greyed.
        const QString tip = item && !item->isEnabled() ? item->property(kGreyedTip).toString() : QString();
        // An empty tip takes away one still on screen from another item. The item's rectangle
        // given to showText makes Qt drop the tip once the pointer leaves that item.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_bar, m_bar->actionGeometry(const_cast<QAction*>(item)));
        // The tip request ends here, so the bar does not handle it a second time.
        return true;
    }

private:
    QMenuBar* m_bar;
};

// One item as addItem reads it: the name as Latin-1, the caption as UTF-8. An empty shortcut
// leaves the item without a key.
struct MenuItem
{
    const char* name;
    const char* builtInCaption;
    QKeySequence shortcut;
    QKeySequence alsoShortcut = {};
};

QAction* addItem(QMenu* menu, const MenuItem& item)
{
    auto* action = menu->addAction(QString::fromUtf8(item.builtInCaption));
    action->setObjectName(QLatin1String(item.name));
    // With a second key both trigger the same action, as Ctrl+Plus and Ctrl+Equal do for ZoomIn.
    if (item.alsoShortcut.isEmpty())
        action->setShortcut(item.shortcut);
    else
        action->setShortcuts({item.shortcut, item.alsoShortcut});
    return action;
}

// Only makes and names the menu. The parent owns it, but it appears nowhere until the caller hands
// it to addMenu.
QMenu* addSubmenu(QWidget* parent, const char* name, const char* caption)
{
    auto* menu = new QMenu(QString::fromUtf8(caption), parent);
    menu->setObjectName(QLatin1String(name));
    // The action that stands for the menu in its parent gets the same name, so a lookup by name
    // has to ask for the type it wants, menu or action.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

} // namespace

// The reason is stored whatever the item's state is now; GreyedItemTips looks at the state when
// the tip is asked for.
void setGreyedTip(QAction* item, const QString& why)
{
    item->setProperty(kGreyedTip, why);
    // Read out by a screen reader, which hears the item's tip.
    item->setToolTip(why); // empty: the item's own text again
}

// Items appear in the order of these calls, so moving a line moves the item. The menus belong to
// the bar and the items to their menu or the bar, so the returned struct holds plain pointers that
// are good only while menuBar lives.
OpenBookMenu buildOpenBookMenu(QMenuBar* menuBar)
{
    OpenBookMenu m;
    m.Menupopup = addSubmenu(menuBar, "Menupopup", "&Book");
    menuBar->addMenu(m.Menupopup);
    m.OGL = addItem(m.Menupopup, {"OGL", "&Contents", QKeySequence(Qt::CTRL | Qt::Key_A)});
    m.FindPg = addItem(m.Menupopup, {"FindPg", "&Go to rubai...", QKeySequence(Qt::Key_F3)});
    m.sir = addItem(m.Menupopup, {"sir", "Save a &range...", QKeySequence(Qt::CTRL | Qt::Key_C)});
    m.FindTx = addItem(m.Menupopup, {"FindTx", "&Search...", QKeySequence(Qt::CTRL | Qt::Key_T)});
    m.lan = addItem(m.Menupopup, {"lan", "&Language...", QKeySequence(Qt::CTRL | Qt::Key_I)});
    m.IF = addSubmenu(m.Menupopup, "IF", "&Interface");
    // The submenu takes its place at this call, between lan and the separator I1, not where it was
    // created.
    m.Menupopup->addMenu(m.IF);
    m.Ru = addItem(m.IF, {"Ru", "Russian", QKeySequence(Qt::CTRL | Qt::Key_R)});
    m.En = addItem(m.IF, {"En", "English", QKeySequence(Qt::CTRL | Qt::Key_E)});
    m.I1 = addSeparator(m.Menupopup, "I1");
    m.SaveAs = addItem(m.Menupopup, {"SaveAs", "Sa&ve...", QKeySequence(Qt::CTRL | Qt::Key_S)});
    m.MsWordApp = addItem(m.Menupopup, {"MsWordApp", "E&xport to word processor", QKeySequence(Qt::CTRL | Qt::Key_Q)});
    m.Fonts = addItem(m.Menupopup, {"Fonts", "&Font and colour...", QKeySequence(Qt::CTRL | Qt::Key_F)});
    m.Zoom = addSubmenu(m.Menupopup, "Zoom", "&Zoom");
    m.Menupopup->addMenu(m.Zoom);
    // Ctrl+= is Ctrl+plus without Shift, on keyboards that put plus over equals.
    m.ZoomIn = addItem(
        m.Zoom, {"ZoomIn", "Zoom &in", QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m.ZoomOut = addItem(m.Zoom, {"ZoomOut", "Zoom &out", QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    m.ZoomReset = addItem(m.Zoom, {"ZoomReset", "&Actual size", QKeySequence(Qt::CTRL | Qt::Key_0)});
    m.Zoom->addSeparator();
    m.FullScreen = addItem(m.Zoom, {"FullScreen", "&Full screen", QKeySequence(Qt::Key_F11)});
    m.Prt = addItem(m.Menupopup, {"Prt", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P)});
    m.Back = addItem(m.Menupopup, {"Back", "Back to the &book", QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    m.I3 = addSeparator(m.Menupopup, "I3");
    m.Xit = addItem(m.Menupopup, {"Xit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)});

    m.BMark = addSubmenu(menuBar, "BMark", "Book&marks");
    menuBar->addMenu(m.BMark);
    m.BMList = addItem(m.BMark, {"BMList", "&Bookmarks...", QKeySequence(Qt::CTRL | Qt::Key_L)});
    m.BMSet = addItem(m.BMark, {"BMSet", "&Add bookmark", QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    m.BMGo = addItem(m.BMark, {"BMGo", "&Go to bookmark", QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m.BMDel = addItem(m.BMark, {"BMDel", "&Delete bookmark", QKeySequence(Qt::SHIFT | Qt::Key_Delete)});

    // This one sits on the bar as a plain action without a menu, so a click on it triggers it at
    // once.
    m.lang = menuBar->addAction(QStringLiteral("&Translate"));
    m.lang->setObjectName(QStringLiteral("lang"));
    m.mnuHelp = addSubmenu(menuBar, "mnuHelp", "&Help");
    menuBar->addMenu(m.mnuHelp);
    m.HelpItem = addItem(m.mnuHelp, {"HelpItem", "&Help", QKeySequence(Qt::Key_F1)});
    m.About = addItem(m.mnuHelp, {"About", "&About", QKeySequence()});
    // The pointer need not be kept, because the bar owns the filter.
    new GreyedItemTips(menuBar);
    return m;
}

} // namespace rubai
