// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of moving through the book, apart from any window. A spread is the pair
// (N, N + 1) with N odd; CurrentPage holds N, always between 1 and EofId - 2.

#include <QString>

#include <cstdint>
#include <optional>

namespace rubai {

using PageNumber = std::int16_t; // CurrentPage is a 16-bit signed number

struct NavigationLabels
{
    bool backVisible = false;
    bool nextVisible = false;
    friend bool operator==(const NavigationLabels&, const NavigationLabels&) = default;
};

// Which of Previous and Next a spread shows: none back from the first, none on from the last.
NavigationLabels navigationLabelsFor(int leftPage, int eofId);

// A page number as the spread shows it: one blank (the sign place) and the digits.
QString pageCaption(int page);

// The Previous and Next moves; nothing when the bound stops them.
std::optional<PageNumber> previousSpread(PageNumber current);
std::optional<PageNumber> nextSpread(PageNumber current, int eofId);

// The left page of the spread that holds the rubai: an even number is lowered by one.
PageNumber spreadHolding(int rubai);

} // namespace rubai
