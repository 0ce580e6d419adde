// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

#include <functional>

namespace rubai {

// A menu with the caption strip painted down its left edge, in a column of its own.
class SidebarMenu final : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarMenu)

public:
    // title gives the main window's title at the moment the strip is painted.
    SidebarMenu(std::function<QString()> title, QWidget* parent = nullptr);

    // The strip's length for this menu as laid out now (see sidebarLength()).
    double SidebarLength() const;

    // The strip as it is painted: 18 points wide, SidebarLength() + 1 high, at the menu's
    // pixel ratio.
    QImage DrawSidebar() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QString()> m_title;
};

} // namespace rubai
