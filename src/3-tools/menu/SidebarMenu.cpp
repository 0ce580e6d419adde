// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/SidebarMenu.h"

#include "menu/Sidebar.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

namespace rubai {
namespace {

constexpr int kStripColumn = kSidebarThickness + 3; // the strip and a little air

CaptionStyle systemCaptionStyle(const QWidget* widget)
{
    const QPalette palette = widget->palette();
    CaptionStyle style;
    style.activeCaption = palette.color(QPalette::Active, QPalette::Highlight);
    // Title bars fade to a lighter shade of their colour.
    style.gradientCaption = style.activeCaption.lighter(175);
    style.captionText = palette.color(QPalette::Active, QPalette::HighlightedText);
    style.smallCaptionFont = QApplication::font();
    style.smallCaptionFont.setBold(true);
    style.smallCaptionFont.setPointSizeF(std::max(7.0, style.smallCaptionFont.pointSizeF() - 1));
    return style;
}

} // namespace

SidebarMenu::SidebarMenu(std::function<QString()> title, QWidget* parent) : QMenu(parent), m_title(std::move(title))
{
    // The items keep clear of the strip's column.
    setContentsMargins(kStripColumn, 0, 0, 0);
}

double SidebarMenu::SidebarLength() const
{
    const QList<QAction*> items = actions();
    const auto heightAt = [&](int position) {
        return position < items.size() ? actionGeometry(items[position]).height() : 0;
    };
    QMenu* submenu = items.size() > 1 ? items[1]->menu() : nullptr;
    return sidebarLength(static_cast<int>(items.size()),
                         submenu ? static_cast<int>(submenu->actions().size()) : 0,
                         heightAt(1),
                         heightAt(3));
}

QImage SidebarMenu::DrawSidebar() const
{
    const int length = static_cast<int>(std::nearbyint(SidebarLength()));
    return turnCaption(
        paintCaption(m_title ? m_title() : QString(), length, systemCaptionStyle(this), devicePixelRatio()));
}

void SidebarMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);
    // Drawn afresh at every paint, from the menu's own top-left corner.
    QPainter painter(this);
    const int top = actions().size() > 1 ? actionGeometry(actions()[1]).top() : 0;
    painter.drawImage(QPoint(1, top), DrawSidebar());
}

} // namespace rubai
