// SPDX-License-Identifier: GPL-3.0-or-later
// The walk's gestures aimed at what a window shows rather than at a random place: its buttons
// (Cancel, Stop and the like are small, and a random click seldom meets them), its menu bar,
// and the window itself, resized, maximised, minimised and back.
#include "monkey/Walker.h"

#include "widgets/ClickLabel.h"
#include "window/OpenBook.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStringList>
#include <QTest>

namespace rubai::monkey {
namespace {

bool pressable(const QWidget* widget)
{
    return (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const ClickLabel*>(widget)) &&
           widget->isVisible() && widget->isEnabled();
}

} // namespace

void Walker::pressButton()
{
    QWidget* to = target();
    std::vector<QWidget*> buttons;
    if (to)
        for (QWidget* widget : to->findChildren<QWidget*>())
            if (pressable(widget) && widget->window() == to)
                buttons.push_back(widget);
    // Drawn whether or not there is one, so that the walk stays that of its seed.
    const std::size_t pick = draw(std::max<std::size_t>(buttons.size(), 1));
    if (buttons.empty()) {
        m_log.note("button: none in %s", nameOf(to).constData());
        return;
    }
    QWidget* button = buttons[pick];
    m_log.note("button %s of %s", nameOf(button).constData(), nameOf(to).constData());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void Walker::openMenu()
{
    QWidget* to = target();
    auto* bar = to ? to->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    std::vector<QAction*> entries;
    if (bar && bar->isVisible())
        for (QAction* entry : bar->actions())
            if (entry->isVisible() && !entry->isSeparator())
                entries.push_back(entry);
    const std::size_t pick = draw(std::max<std::size_t>(entries.size(), 1));
    if (entries.empty()) {
        m_log.note("menu: no menu bar in %s", nameOf(to).constData());
        return;
    }
    QAction* entry = entries[pick];
    m_log.note("menu %s of %s", entry->objectName().toUtf8().constData(), nameOf(to).constData());
    // Clicked as a reader does: the menu opens, and the next gestures meet it.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(entry).center());
}

void Walker::reshapeWindow()
{
    const std::size_t kind = draw(5);
    const int width = 1 + static_cast<int>(draw(2400));
    const int height = 1 + static_cast<int>(draw(1800));
    QWidget* to = target();
    static const char* const kinds[] = {"resized", "resized", "maximised", "minimised", "shown normal"};
    m_log.note("window %s %s%s",
               nameOf(to).constData(),
               kinds[kind],
               kind < 2 ? QStringLiteral(" to %1x%2").arg(width).arg(height).toUtf8().constData() : "");
    // A menu is not a window a reader resizes.
    if (!to || QApplication::activePopupWidget() == to)
        return;
    switch (kind) {
    case 0:
    case 1: to->resize(width, height); break;
    case 2: to->showMaximized(); break;
    case 3: to->showMinimized(); break;
    default: to->showNormal(); break;
    }
}

void Walker::noteWhereWeAre()
{
    if (QWidget* to = target())
        m_met.insert(QString::fromUtf8(nameOf(to->window())));
    if (m_book && m_book->isFullScreen())
        m_met.insert(QStringLiteral("book in full screen"));
    if (m_book && m_book->isMaximized())
        m_met.insert(QStringLiteral("book maximised"));
}

QString Walker::met() const
{
    QStringList names;
    for (const QString& name : m_met)
        names << name;
    return names.join(QStringLiteral(", "));
}

} // namespace rubai::monkey
