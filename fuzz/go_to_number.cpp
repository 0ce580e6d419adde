// SPDX-License-Identifier: GPL-3.0-or-later
// The go-to prompt: whatever is typed, the number read is finite and the page shown is a
// left page inside the book.
//
// Input: the typed text as UTF-8; its length picks the page the prompt offered.

#include "book/LeadingNumber.h"
#include "book/PageEntry.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& entry)
{
    std::fprintf(stderr, "FUZZ FINDING: %s\n%s\n", what, entry.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString entry = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Odd pages only, as the book shows them.
    const rubai::PageNumber offered = static_cast<rubai::PageNumber>(1 + 2 * (size % (rubai::kHighestRubai / 2)));
    const double value = rubai::leadingNumber(entry);
    if (!std::isfinite(value))
        fail("the number read is not finite", entry);
    const rubai::PageNumber page = rubai::GoToEnteredPage(entry, offered);
    if (page < 1 || page > rubai::kHighestRubai || page % 2 == 0)
        fail("the page shown is no left page of the book", entry);
    if ((value == 0 || value > rubai::kHighestRubai || std::nearbyint(value) < 1) && page != offered)
        fail("an entry naming no rubai moved the book", entry);
    return 0;
}
