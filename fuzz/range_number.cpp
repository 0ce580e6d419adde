// SPDX-License-Identifier: GPL-3.0-or-later
// The range window's fields: whatever is typed, on a Russian or another desktop, the number
// read is a finite whole number or nothing, and the end it gives lies inside the book.
//
// Input: the typed text as UTF-8.

#include "book/PageEntry.h"
#include "search/RangeRules.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "FUZZ FINDING: %s\n%s\n", what, text.toUtf8().constData());
    std::abort();
}

void check(const QString& text, const QLocale& locale)
{
    const std::optional<double> number = rubai::rangeFieldNumber(text, locale);
    if (!number)
        return;
    if (!std::isfinite(*number) || *number != std::nearbyint(*number))
        fail("a field reads as no whole number", text);
    const int end = rubai::clampedRangeEnd(*number);
    if (end < 1 || end > rubai::kHighestRubai)
        fail("a range end lies outside the book", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QLocale german(QLocale::German, QLocale::Germany);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(text, russian);
    check(text, english);
    check(text, german);
    check(text, QLocale::c());
    return 0;
}
