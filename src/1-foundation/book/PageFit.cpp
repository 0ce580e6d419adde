// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/PageFit.h"

#include <algorithm>

namespace rubai {
namespace {

int widestLine(const QStringList& lines, const std::function<int(const QString&)>& measure)
{
    int widest = 0;
    for (const QString& line : lines)
        if (!line.isEmpty())
            widest = std::max(widest, measure(line));
    return widest;
}

FittedPage wholeLines(const QStringList& lines, int percent)
{
    FittedPage page{percent, {}};
    for (const QString& line : lines)
        page.lines.append(ShownLine{line, false});
    return page;
}

} // namespace

FittedPage fitPage(const QString& storedText, int width, const LineMeasures& fullSize, const ScaledWidth& measure)
{
    const QStringList lines = verseLines(storedText);
    const int widest = widestLine(lines, fullSize.whole);
    if (widest <= width)
        return wholeLines(lines, 100);
    // Far past the floor (sizes differ from proportion by a few pixels, not a tenth) nothing
    // smaller needs measuring.
    if (static_cast<long long>(widest) * kSmallestPagePercent > 110LL * width)
        return FittedPage{100, layOutPage(storedText, width, fullSize)};

    // Widths are not quite proportional to the size (hinting, rounding), so the estimate is
    // only where the search starts: the page takes the largest size measured to fit.
    const auto fits = [&](int percent) {
        return widestLine(lines, [&](const QString& line) { return measure(line, percent); }) <= width;
    };
    int percent = std::clamp(widest > 0 ? static_cast<int>(100LL * width / widest) : 100, kSmallestPagePercent, 99);
    if (fits(percent)) {
        while (percent < 99 && fits(percent + 1))
            ++percent;
        return wholeLines(lines, percent);
    }
    while (percent > kSmallestPagePercent)
        if (fits(--percent))
            return wholeLines(lines, percent);

    return FittedPage{100, layOutPage(storedText, width, fullSize)};
}

} // namespace rubai
