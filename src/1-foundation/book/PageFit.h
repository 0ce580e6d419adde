// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a page fits its rubai to its width. A page whose longest line is too wide is set
// smaller as a whole, just enough, down to a floor; past the floor it keeps its full size and
// turns the too-wide lines over (see VerseBreak.h). Fonts stay outside: the caller measures.

#include "book/VerseBreak.h"

#include <functional>

namespace rubai {

// The smallest a page is set, in percent of the chosen size. Smaller than this, verse stops
// reading as the same book; a turnover reads better.
inline constexpr int kSmallestPagePercent = 80;

// The width of a piece of text set at `percent` of the chosen size.
using ScaledWidth = std::function<int(const QString& text, int percent)>;

struct FittedPage
{
    int percent = 100;       // every line of the page is set at this size
    QList<ShownLine> lines;  // continuation marks a turnover
};

// `fullSize` measures a line at the chosen size, `measure` at a smaller one.
FittedPage fitPage(const QString& storedText, int width, const LineMeasures& fullSize, const ScaledWidth& measure);

} // namespace rubai
