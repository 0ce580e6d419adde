// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RangeRules.h"
#include "book/RubaiStore.h"
#include "lang/InterfaceTexts.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string_view>

namespace rubai {
namespace {

// Takes a reader's range of rubai through its rules in the order they apply: typed text becomes a
// whole number or nothing, the number is held between 1 and 2632, and the texts from the first end
// to the last are joined and followed by a count line. The rules are called directly, with no
// window involved. The gathering tests share the Russian count line set here.
const QString kCountLine = InterfaceTexts::ownText(UiText::RangeSummary);

// The tests run on a Russian desktop (see gui_test_main.cpp), as our readers do.
TEST(RangeRules, FieldsReadNumbersByTheReadersLocale)
{
    // Halves go to the even neighbour: 2,5 gives 2 while 3,5 gives 4, so rounding halves up would
    // fail here. Numbers outside the book, such as 5000 or -3, come back unchanged, because
    // holding them inside it is a separate step. Unreadable text gives nothing rather than 0,
    // which is a number a reader can really type.
    const struct
    {
        const char* typed;
        std::optional<double> number;
    } cases[] = {
        {"5", 5},
        {" 7 ", 7},
        {"2632", 2632},
        {"5000", 5000},
        {"-3", -3},
        {"0", 0},
        {"2,4", 2},
        {"2,6", 3},
        {"2,5", 2},
        {"3,5", 4},
        {"0,4", 0},
        {"2.5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"5abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rangeFieldNumber(QString::fromUtf8(c.typed), QLocale::system()), c.number) << c.typed;
    // An English desktop reads its own decimal point.
    EXPECT_EQ(rangeFieldNumber(QStringLiteral("2.6"), QLocale(QLocale::English)), 3);
}

TEST(RangeRules, EndsAreHeldInsideTheBook)
{
    // 1e300 does not fit in an int, so the limits have to be applied while the number is still a
    // double; converting it first would be undefined behaviour.
    const struct
    {
        double number;
        int end;
    } cases[] = {
        {1, 1},
        {2631, 2631},
        {2632, 2632},
        {2633, 2632},
        {5000, 2632},
        {1e300, 2632},
        {0, 1},
        {-7, 1},
        {-1e300, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampedRangeEnd(c.number), c.end) << c.number;
}

TEST(RangeRules, GatheringPutsTheTextsBackToBackThenTheCount)
{
    const RubaiStore store;
    const std::optional<RangeTranscript> pair = gatherRange(store, 5, 6, kCountLine);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->count, 2);
    EXPECT_EQ(pair->text, *store.StoreText(5) + *store.StoreText(6) + QStringLiteral("Сохранено: 2"));

    const std::optional<RangeTranscript> whole = gatherRange(store, 1, 2632, kCountLine);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->count, 2632);
    EXPECT_TRUE(whole->text.startsWith(*store.StoreText(1)));
    EXPECT_TRUE(whole->text.endsWith(*store.StoreText(2632) + QStringLiteral("Сохранено: 2632")));

    // One past the last gathers nothing and still counts; further past saves nothing.
    const std::optional<RangeTranscript> none = gatherRange(store, 7, 6, kCountLine);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->count, 0);
    EXPECT_EQ(none->text, QStringLiteral("Сохранено: 0"));
    EXPECT_FALSE(gatherRange(store, 10, 5, kCountLine).has_value());
}

TEST(RangeRules, ATextTheStoreCannotGiveSavesNothing)
{
    // The range 1 to 3 succeeds, so the "EOF" entry counts as a text here. With 1 to 5 the first
    // three could still be read, yet the result is nothing at all, not a shortened transcript.
    static constexpr std::string_view entries[] = {"one\r\n", "two\r\n", "EOF"};
    static constexpr std::string_view translators[] = {"T"};
    const RubaiStore store(entries, translators);
    ASSERT_TRUE(gatherRange(store, 1, 3, kCountLine).has_value());
    EXPECT_FALSE(gatherRange(store, 1, 5, kCountLine).has_value());
}

} // namespace
} // namespace rubai
