// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/WheelRule.h"

#include <cstdlib>

namespace rubai {

// Turns a wheel event into a page move in three steps: the event is reduced to a vertical delta,
// the delta may change the direction, and the direction moves the page by two. No state is kept
// here, so the direction returned for one event has to be passed in with the next.
std::optional<WheelInput> wheelInputFrom(QPoint angleDelta, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    int vertical = angleDelta.y();
    if (vertical == 0 && modifiers.testFlag(Qt::AltModifier))
        vertical = angleDelta.x();
    if (vertical == 0)
        return std::nullopt;
    const bool held = (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) || buttons != Qt::NoButton;
    return WheelInput{vertical, held};
}

WheelDirection wheelDirectionAfter(WheelDirection current, const WheelInput& input)
{
    if (input.keysOrButtonsHeld)
        return current;
    const int magnitude = std::abs(input.delta);
    if (magnitude != 120 && magnitude != 240 && magnitude != 360)
        return current;
    return input.delta < 0 ? WheelDirection::Forward : WheelDirection::Back;
}

WheelStepResult WheelStep(WheelDirection direction, PageNumber current, int eofId)
{
    using Kind = WheelStepResult::Kind;
    switch (direction) {
    case WheelDirection::Back:
        // From page 3 a step back shows page 1; pages 1 and 2 stay put, so the result never falls
        // below 1.
        if (current <= 2)
            return {Kind::Nothing, current};
        return {Kind::ShowSpread, static_cast<PageNumber>(current - 2)};
    case WheelDirection::Forward:
        // With eofId 100, page 97 still moves to 99 but 98 stays, so a step forward never passes
        // eofId - 1.
        if (current >= eofId - 2)
            return {Kind::Nothing, current};
        return {Kind::ShowSpread, static_cast<PageNumber>(current + 2)};
    case WheelDirection::None: break;
    }
    return {Kind::ShowSpread, current};
}

} // namespace rubai
