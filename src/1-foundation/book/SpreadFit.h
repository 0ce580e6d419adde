// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a spread sets its two rubai: both pages at one size, the largest at which each line
// fits its page, shrunk down to a floor; past the floor a line too wide turns over once (see
// VerseBreak.h) and the spread takes the largest size at which every line fits in two rows,
// however small, rather than three. The verse never runs below its page's room. Fonts stay
// outside: the caller measures.

#include "book/VerseBreak.h"

#include <array>
#include <functional>

namespace rubai {

// The smallest a spread is set with every line whole, in percent of the chosen size. Smaller
// than this, verse stops reading as the same book; a turnover reads better.
inline constexpr int kSmallestWholePercent = 80;
// Below this nothing is measured: a word this small is no longer read.
inline constexpr int kSmallestPercent = 10;

// The room a page has for its verse, in pixels: across, and down to what lies below it.
struct PageRoom
{
    int width = 0;
    int height = 0;
};

// How the verse measures at `percent` of the chosen size.
struct VerseMeasures
{
    std::function<int(const QString& line, int percent)> width;
    // The width of every start of the line: element i is that of its first i characters.
    std::function<QList<qreal>(const QString& line, int percent)> starts;
    // The height that `rows` rows take.
    std::function<int(int rows, int percent)> height;
};

struct FittedSpread
{
    int percent = 100;                     // both pages are set at this size
    std::array<QList<ShownLine>, 2> pages; // continuation marks a turnover
};

FittedSpread fitSpread(const std::array<QString, 2>& storedTexts, const std::array<PageRoom, 2>& rooms,
                       const VerseMeasures& measure);

// The rows a page takes: its shown lines up to the last that holds text.
int rowsTaken(const QList<ShownLine>& lines);

} // namespace rubai
