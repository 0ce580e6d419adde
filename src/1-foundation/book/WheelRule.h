// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mouse wheel pages through the book one spread per wheel event. Only a plain notch
// (a delta of exactly 120, 240 or 360 either way, no key or mouse button held) sets the
// direction; any other wheel event repeats the last direction that was set.

#include "book/SpreadNavigation.h"

#include <QPoint>

#include <optional>

namespace rubai {

enum class WheelDirection : int { None = 0, Forward = 1, Back = -1 };

struct WheelInput
{
    int delta = 0; // vertical delta in eighths of a degree; positive = away from the reader
    bool keysOrButtonsHeld = false;
};

// The wheel input of one Qt wheel event, or nothing when it has no vertical movement (a tilt
// left or right, or a touchpad's zero-delta begin and end events): only vertical movement
// pages the book. Qt reports a vertical turn with Alt held as horizontal, so with Alt the
// horizontal delta counts. Control, Shift and the mouse buttons are held keys; Alt is not.
std::optional<WheelInput> wheelInputFrom(QPoint angleDelta, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// The direction after this wheel event. Turning towards the reader (negative delta) is forward.
WheelDirection wheelDirectionAfter(WheelDirection current, const WheelInput& input);

// What one wheel step does to the spread.
struct WheelStepResult
{
    enum class Kind { Nothing, ShowSpread } kind = Kind::Nothing;
    PageNumber page = 1; // the page to show when kind is ShowSpread
};

// One wheel movement from current in direction: a move within the bounds, nothing at a
// bound, and with no direction yet the same spread shown again.
WheelStepResult WheelStep(WheelDirection direction, PageNumber current, int eofId);

} // namespace rubai
