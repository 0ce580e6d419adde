// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/PageEntry.h"

#include "book/LeadingNumber.h"

#include <cmath>

namespace rubai {

PageNumber GoToEnteredPage(const QString& entry, PageNumber promptDefault)
{
    const double value = leadingNumber(entry);
    PageNumber page = promptDefault;
    if (value != 0) {
        const double whole = std::nearbyint(value); // halves go to the even neighbour
        // The upper bound tests the unrounded value, so 2632.4 is refused although it rounds to
        // 2632; 0.5 rounds to 0 and is refused too.
        if (value <= kHighestRubai && whole >= 1)
            page = static_cast<PageNumber>(whole);
    }
    // Left pages are odd: 8 becomes 7. This applies to promptDefault as well.
    if (page % 2 == 0)
        --page;
    return page;
}

QString pagePromptTitle(const QString& titleText, int eofId)
{
    return titleText + QLatin1Char(' ') + QString::number(eofId - 1) + QStringLiteral(").");
}

} // namespace rubai
