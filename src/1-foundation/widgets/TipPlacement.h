// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace rubai {

// Where a tip of this size goes so that it stays inside the available area of the screen.
// A tip larger than the area keeps its left or top edge on the area's edge.
QPoint keepTipOnScreen(QPoint topLeft, QSize size, const QRect& available);

} // namespace rubai
