// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"
#include "widgets/BalloonTip.h"

#include <QPointer>

#include <vector>

namespace rubai {

// The program's balloon tips: tip windows are created one at a time, the last one created
// is the current one that a tip is added to, and all of them can be destroyed at once.
// One instance serves the whole program.
class Tooltips final
{
public:
    // Kept for the callers' sequence; there is nothing to initialise.
    bool InitTooltips(int classFlags);

    void CreateTooltipWindow(QWidget* owner, bool balloon);

    // Attaches a tip to control on the current tip window. Colours are 0x00BBGGRR,
    // the width is in pixels, times in milliseconds.
    void AddTooltip(QWidget* control, const QString& text, RgbColor back, RgbColor fore, int maxWidth,
                    int initialDelayMs, int popDelayMs, bool centred);

    void DestroyTooltips();

    // The tip windows of the current list (a window whose owner went is gone from it too).
    std::vector<BalloonTip*> tipWindows() const;
    BalloonTip* current() const { return m_current; }

private:
    QPointer<BalloonTip> m_current;
    std::vector<QPointer<BalloonTip>> m_windows;
};

// The colours every tip of the program uses: white text on dark blue.
inline constexpr RgbColor kTipBackground = 0x800000;
inline constexpr RgbColor kTipText = 0xFFFFFF;

} // namespace rubai
