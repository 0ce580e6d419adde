// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QColor>

namespace rubai {

// 0x00BBGGRR <-> QColor.
inline QColor toQColor(RgbColor color)
{
    // Red comes from the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
    // ignored.
    return QColor(static_cast<int>(color & 0xFFu),
                  static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

inline RgbColor fromQColor(const QColor& color)
{
    // Alpha is dropped, so the top byte is left zero.
    return static_cast<RgbColor>(color.red()) | (static_cast<RgbColor>(color.green()) << 8) |
           (static_cast<RgbColor>(color.blue()) << 16);
}

} // namespace rubai
