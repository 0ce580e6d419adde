// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace rubai {

// The context menu's caption strip: the main window's title on a caption gradient, turned a
// quarter turn counter-clockwise so it reads upwards along the menu's left edge.

inline constexpr int kSidebarThickness = 18;

// The strip's length: the text rows of the menu (every item that is neither the strip nor
// the language submenu's) at the row height, plus its two separators.
double sidebarLength(int mainCount, int submenuCount, int rowHeight, int separatorHeight);

struct CaptionStyle
{
    QColor activeCaption;   // the gradient's start, at the beginning of the text
    QColor gradientCaption; // its end
    QColor captionText;
    QFont smallCaptionFont;
};

// The caption as a title bar would show it, lying down: length + 1 points wide, 18 high,
// painted at the screen's pixel ratio so that its text is as sharp as the menu's.
QImage paintCaption(const QString& title, int length, const CaptionStyle& style, qreal devicePixelRatio = 1.0);

// Turns the lying caption upright, counter-clockwise: its pixel (x, y) lands on (y, width - 1 - x),
// so the beginning of the text ends up at the bottom. The pixel ratio stays.
QImage turnCaption(const QImage& caption);

} // namespace rubai
