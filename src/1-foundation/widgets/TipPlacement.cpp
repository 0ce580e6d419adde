// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TipPlacement.h"

#include <algorithm>

namespace rubai {
namespace {

// A coordinate kept in [low, high]; when the tip is larger than the room, high falls below
// low and the tip starts at low.
int keepInside(int value, int low, int high) { return std::max(low, std::min(value, high)); }

} // namespace

QPoint keepTipOnScreen(QPoint topLeft, QSize size, const QRect& available)
{
    return {keepInside(topLeft.x(), available.left(), available.right() + 1 - size.width()),
            keepInside(topLeft.y(), available.top(), available.bottom() + 1 - size.height())};
}

} // namespace rubai
