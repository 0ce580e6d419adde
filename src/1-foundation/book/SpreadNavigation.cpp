// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/SpreadNavigation.h"

namespace rubai {

NavigationLabels navigationLabelsFor(int leftPage, int eofId)
{
    if (leftPage <= 2)
        return {false, true};
    if (leftPage >= eofId - 2)
        return {true, false};
    return {true, true};
}

QString pageCaption(int page)
{
    // A non-negative number written with its sign place, as the bookmarks also store it.
    return page < 0 ? QString::number(page) : QLatin1Char(' ') + QString::number(page);
}

std::optional<PageNumber> previousSpread(PageNumber current)
{
    if (current < 3)
        return std::nullopt;
    return static_cast<PageNumber>(current - 2);
}

std::optional<PageNumber> nextSpread(PageNumber current, int eofId)
{
    if (current >= eofId - 2)
        return std::nullopt;
    return static_cast<PageNumber>(current + 2);
}

PageNumber spreadHolding(int rubai) { return static_cast<PageNumber>(rubai % 2 == 0 ? rubai - 1 : rubai); }

} // namespace rubai
