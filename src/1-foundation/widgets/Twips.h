// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window layouts are given in twips, 15 to the pixel on an ordinary screen; Qt's own
// high-DPI scaling takes it from there.

#include <QRect>
#include <QWidget>

namespace rubai {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Gives a control its name and its place, in twips, in one line.
template <typename Widget>
Widget* placed(Widget* widget, const char* objectName, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(objectName));
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

} // namespace rubai
