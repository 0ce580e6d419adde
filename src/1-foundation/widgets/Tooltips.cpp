// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Tooltips.h"

#include "platform/Color.h"

namespace rubai {

bool Tooltips::InitTooltips(int) { return true; }

void Tooltips::CreateTooltipWindow(QWidget* owner, bool balloon)
{
    m_current = new BalloonTip(owner, balloon);
    m_windows.emplace_back(m_current);
}

void Tooltips::AddTooltip(QWidget* control, const QString& text, RgbColor back, RgbColor fore, int maxWidth,
                          int initialDelayMs, int popDelayMs, bool centred)
{
    if (!m_current)
        return; // no tip window: the request has no effect
    m_current->addTool(control, {text, toQColor(back), toQColor(fore), maxWidth, initialDelayMs, popDelayMs, centred});
}

void Tooltips::DestroyTooltips()
{
    for (const QPointer<BalloonTip>& window : m_windows)
        delete window.data(); // a window already gone with its owner is null here
    m_windows.clear();
}

std::vector<BalloonTip*> Tooltips::tipWindows() const
{
    std::vector<BalloonTip*> alive;
    for (const QPointer<BalloonTip>& window : m_windows)
        if (window)
            alive.push_back(window);
    return alive;
}

} // namespace rubai
