// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TranslatorSections.h"
#include "book/RubaiStore.h"
#include "book/TranslatorTable.h"

#include <gtest/gtest.h>

namespace rubai {
namespace {

// Checks the section table of the book's translators and the two lookups beside it: the text of a
// list line and the spread a chosen line leads to. Sample lines are compared with values written
// out by hand, and a walk over the whole table sees that its sections join up. Line numbers count
// from 1, while the table and the list are indexed from 0, which is why the loops subtract 1.
TEST(TranslatorSections, LinesShowTheRangeADashAndTheName)
{
    const struct
    {
        int line;
        const char* text;
    } cases[] = {
        {1, "1-2 -N"},
        {8, "90-585 -N"},
        {19, "682 -N"},
        {28, "841 -N"},
        {31, "1308 -N"},
        {35, "1347-1348 -N"},
        {36, "1349- N"},
        {37, "1350-1364 -N"},
        {47, "2081-2632 -N"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translatorLine(c.line, QStringLiteral("N")), QString::fromUtf8(c.text)) << c.line;
}

TEST(TranslatorSections, TheListNamesTheBooksTranslatorsInOrder)
{
    const RubaiStore store;
    const QStringList lines = translatorLines(store);
    ASSERT_EQ(lines.size(), kTranslatorSectionCount);
    EXPECT_EQ(lines.at(0), QStringLiteral("1-2 -") + *store.translatorName(1));
    EXPECT_EQ(lines.at(35), QStringLiteral("1349- ") + *store.translatorName(36));
    for (int k = 1; k <= kTranslatorSectionCount; ++k)
        EXPECT_TRUE(lines.at(k - 1).endsWith(*store.translatorName(k))) << k;
}

// The table is data, not computed; these hold it to what it describes.
TEST(TranslatorSections, SectionsCoverTheBookAndStartOnTheirOwnSpread)
{
    // A section must begin right after the one before it: 1-2 is followed by 3.
    int expectedFirst = 1;
    for (int k = 1; k <= kTranslatorSectionCount; ++k) {
        const TranslatorSection& section = kTranslatorSections.at(static_cast<std::size_t>(k - 1));
        EXPECT_EQ(section.first, expectedFirst) << k;
        EXPECT_LE(section.first, section.last) << k;
        EXPECT_EQ(section.start, spreadHolding(section.first)) << k;
        // The spread it starts on names the section's translator on the page of its first rubai.
        const TranslatorPair pair = translatorsForSpread(section.start);
        // An odd rubai stands on the left page and an even one on the right. Section 8 begins at
        // 90, so the spread starting at 89 must name translator 8 on its right side.
        EXPECT_EQ(section.first % 2 == 1 ? pair.left : pair.right, k) << k;
        expectedFirst = section.last + 1;
    }
    EXPECT_EQ(expectedFirst, 2633);
}

TEST(TranslatorSections, AChosenLineGivesTheSpreadWhereItsSectionBegins)
{
    const struct
    {
        int line;
        std::optional<PageNumber> start;
    } cases[] = {
        {1, 1},
        {8, 89},
        {28, 841},
        {29, 841},
        {36, 1349},
        {37, 1349},
        {47, 2081},
        {0, std::nullopt},
        {48, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translatorStart(c.line), c.start) << c.line;
}

} // namespace
} // namespace rubai
