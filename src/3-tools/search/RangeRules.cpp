// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RangeRules.h"

#include "book/PageEntry.h"
#include "book/RubaiStore.h"

#include <QLocale>

#include <cmath>

namespace rubai {

std::optional<double> rangeFieldNumber(const QString& text, const QLocale& locale)
{
    bool isNumber = false;
    const double number = locale.toDouble(text, &isNumber);
    // Infinities and "nan" name no rubai.
    if (!isNumber || !std::isfinite(number))
        return std::nullopt;
    return std::nearbyint(number); // halves go to the even neighbour
}

int clampedRangeEnd(double number)
{
    // Compared as read, so that a number far too large for an int still lands on the last rubai.
    if (number >= kHighestRubai)
        return kHighestRubai;
    if (number <= 0)
        return 1;
    return static_cast<int>(number);
}

std::optional<RangeTranscript> gatherRange(const RubaiStore& store, int first, int last, const QString& summaryPattern)
{
    if (first > last + 1)
        return std::nullopt;
    RangeTranscript gathered;
    for (int id = first; id <= last; ++id) {
        const std::optional<QString> text = store.StoreText(id);
        if (!text)
            return std::nullopt;
        gathered.text += *text;
        ++gathered.count;
    }
    gathered.text += summaryPattern.arg(gathered.count);
    return gathered;
}

} // namespace rubai
