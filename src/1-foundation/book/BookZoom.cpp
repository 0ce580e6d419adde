// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/BookZoom.h"

#include <algorithm>
#include <cmath>

namespace rubai::zoom {
namespace {

// Scales this close are the same step: a scale read back from whole pixels is not exact.
constexpr double kSameStep = 0.005;

double stepScale(int percent) { return percent / 100.0; }

} // namespace

double stepUp(double scale)
{
    // The steps ascend, so the first one past the tolerance is the next. A scale of 1.248, read
    // back from 125 %, gives 1.5 and not 1.25 again, as 1.25 is not above 1.253.
    for (int step : kSteps)
        if (stepScale(step) > scale + kSameStep)
            return stepScale(step);
    return kLargest;
}

double stepDown(double scale)
{
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step)
        if (stepScale(*step) < scale - kSameStep)
            return stepScale(*step);
    return kSmallest;
}

double clamped(double scale)
{
    // NaN would pass through std::clamp unchanged; infinity also ends at the smallest scale here,
    // not the largest.
    if (!std::isfinite(scale))
        return kSmallest;
    return std::clamp(scale, kSmallest, kLargest);
}

QSize bookSize(QSize designSize, double scale)
{
    return QSize(static_cast<int>(std::lround(designSize.width() * scale)),
                 static_cast<int>(std::lround(designSize.height() * scale)));
}

double fittingScale(QSize designSize, QSize room)
{
    // An empty size would divide by zero below.
    if (designSize.isEmpty())
        return kSmallest;
    double scale = std::min(static_cast<double>(room.width()) / designSize.width(),
                            static_cast<double>(room.height()) / designSize.height());
    // A room smaller than the book at 100 % still gets kSmallest, so the result may not fit.
    scale = clamped(scale);
    // Rounding to whole pixels may make the book a pixel larger than the room.
    while (scale > kSmallest && !QRect(QPoint(), room).contains(QRect(QPoint(), bookSize(designSize, scale))))
        scale = std::max(kSmallest, scale - 0.001);
    return scale;
}

QRect centred(QSize book, QSize room)
{
    // A book larger than the room gets a negative offset: 800 pixels in 700 start at -50, cutting
    // both sides alike.
    return QRect(QPoint((room.width() - book.width()) / 2, (room.height() - book.height()) / 2), book);
}

double firstStartScale(QSize designSize, QSize available)
{
    double chosen = kSmallest;
    // The last step that passes wins. With a design height of 500 and 1000 available, 125 % passes
    // (6250 <= 7000) and 150 % does not (7500), so 1.25 is chosen.
    for (int step : kSteps)
        if (10 * bookSize(designSize, stepScale(step)).height() <= 7 * available.height())
            chosen = stepScale(step);
    return chosen;
}

double scaleForScreen(double remembered, QSize designSize, QSize extra, QSize available)
{
    const auto fits = [&](double scale) {
        const QSize window = bookSize(designSize, scale) + extra;
        return window.width() <= available.width() && window.height() <= available.height();
    };
    remembered = clamped(remembered);
    // A scale between steps is kept as it is when it fits; only a shrinking one lands on a step.
    if (fits(remembered))
        return remembered;
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step)
        if (stepScale(*step) < remembered && fits(stepScale(*step)))
            return stepScale(*step);
    return kSmallest;
}

std::optional<double> scaleFromSetting(const QString& text)
{
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    // toInt takes the whole text or fails, so "125%" and "125.5" are refused, as are 99 and 301.
    if (!ok || percent < std::lround(kSmallest * 100) || percent > std::lround(kLargest * 100))
        return std::nullopt;
    return percent / 100.0;
}

QString settingFromScale(double scale) { return QString::number(std::lround(clamped(scale) * 100)); }

int WheelSteps::add(int angleDelta)
{
    // A notch the other way forgets what was left over.
    if ((m_pending > 0 && angleDelta < 0) || (m_pending < 0 && angleDelta > 0))
        m_pending = 0;
    m_pending += angleDelta;
    // Division truncates towards zero, so the remainder keeps its sign: -150 gives -1 step and
    // leaves -30 pending.
    const int steps = m_pending / 120;
    m_pending -= steps * 120;
    return steps;
}

} // namespace rubai::zoom
