// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace rubai {

// Where a window with a frame of this size stands beside its owner's frame, covering none of
// it: to the right of the owner, else to its left, a small gap between them, the top edges
// level as far as the screen's available area allows. Nothing when neither side has room for
// the whole window.
std::optional<QPoint> besideOwner(const QRect& ownerFrame, QSize frameSize, const QRect& available);

// Each time the program shows window, it opens beside its owner's window where the screen has
// room, and where it would open anyway where not. On a desktop that places windows itself
// (Wayland) the request goes unheeded, and the desktop decides.
void openBesideOwner(QWidget* window);

} // namespace rubai
