// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/RubaiStore.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace rubai {
namespace {

using namespace std::string_view_literals;

// Checks the store of texts in two ways: the fixture's default-constructed store is held to fixed
// ids, counts and line ends, while the EndMarkerScan tests pass in small arrays of their own. Ids
// start at 1. In the full store the rubai come first, then the entry "EOF", then the interface
// strings, which are reached by an offset from that entry's id.
class CompiledStore : public ::testing::Test
{
protected:
    const RubaiStore store;
};

TEST_F(CompiledStore, EndMarkerScanFindsTheWholeBook)
{
    int visited = 0;
    // The visitor is not called for the marker itself, so the last id it sees is 2632, one below
    // the returned 2633.
    const auto eofId = scanToEndMarker(store, [&](int id) { visited = id; });
    ASSERT_TRUE(eofId.has_value());
    EXPECT_EQ(*eofId, 2633);
    EXPECT_EQ(visited, 2632);
    EXPECT_EQ(store.StoreText(2633), QStringLiteral("EOF"));
}

TEST_F(CompiledStore, InterfaceStringsFollowTheMarker)
{
    const int eofId = 2633;
    EXPECT_EQ(store.StoreText(eofId + store_offset::Ok), QStringLiteral("OK"));
    EXPECT_EQ(store.StoreText(eofId + store_offset::BookTitle), QStringLiteral("Рубаи"));
    EXPECT_EQ(store.StoreText(eofId + store_offset::Previous), QStringLiteral("Предыдущее"));
    EXPECT_EQ(store.StoreText(eofId + store_offset::Next), QStringLiteral("Следующее"));
    EXPECT_EQ(store.StoreText(eofId + store_offset::WebLink), QStringLiteral("Tarvil на Web"));
    EXPECT_EQ(store.StoreText(eofId + store_offset::MailLink), QStringLiteral("Письмо авторам программы"));
}

TEST_F(CompiledStore, TextsComeBackWithTheirExactLineEnds)
{
    const QString ordinary = *store.StoreText(1);
    EXPECT_TRUE(ordinary.endsWith(QStringLiteral("\r\n\r\n")));
    EXPECT_EQ(ordinary.count(QStringLiteral("\r\n")), 5);

    // These texts have no closing line ends, unlike text 1, so code that reads the store must not
    // count on a final CR LF.
    for (int id : {1957, 1964, 1966, 1968}) {
        const QString text = *store.StoreText(id);
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3) << id;
        EXPECT_FALSE(text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) << id;
    }

    const QString loneCr = *store.StoreText(1741);
    EXPECT_TRUE(loneCr.endsWith(QStringLiteral("\r\n\r\n\r")));
    // Counting CR alone takes in the last one, which has no LF after it; a count of CR LF pairs
    // would miss it.
    EXPECT_EQ(loneCr.count(QLatin1Char('\r')), 6);
}

TEST_F(CompiledStore, MissingIdsAreFailuresNotTexts)
{
    for (int id : {0, -1, 2643, 100000})
        EXPECT_FALSE(store.StoreText(id).has_value()) << id;
    // The last id equals entryCount(), as numbering starts at 1; with the marker at 2633, nine
    // entries follow it.
    EXPECT_TRUE(store.StoreText(2642).has_value());
    EXPECT_EQ(store.entryCount(), 2642);
}

TEST_F(CompiledStore, OpeningsMatchTheFullTexts)
{
    // Lengths are in QString characters, not UTF-8 bytes. A text shorter than asked for comes back
    // whole, as "EOF" does at 27, and 0 gives an empty text rather than a failure.
    for (int id : {1, 220, 1741, 1957, 2633, 2642})
        for (int characters : {0, 1, 27, 32, 40})
            EXPECT_EQ(store.StoreTextStart(id, characters), store.StoreText(id)->left(characters))
                << id << " " << characters;
    EXPECT_FALSE(store.StoreTextStart(0, 27).has_value());
    EXPECT_FALSE(store.StoreTextStart(2643, 27).has_value());
}

TEST_F(CompiledStore, TranslatorNamesAreNumberedFromOne)
{
    EXPECT_TRUE(store.translatorName(1).has_value());
    EXPECT_TRUE(store.translatorName(47).has_value());
    EXPECT_FALSE(store.translatorName(0).has_value());
    EXPECT_FALSE(store.translatorName(48).has_value());
}

TEST(EndMarkerScan, MarkerMustMatchExactly)
{
    // A change of case or a trailing blank is enough to make an entry ordinary text, so the scan
    // passes ids 2 to 4 and stops at 5, before "OK" is visited.
    const std::array entries{"один\r\n\r\n"sv, "eof"sv, "Eof"sv, "EOF "sv, "EOF"sv, "OK"sv};
    const RubaiStore store(entries, {});
    std::vector<int> visited;
    EXPECT_EQ(scanToEndMarker(store, [&](int id) { visited.push_back(id); }), 5);
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));
}

TEST(EndMarkerScan, StoreWithoutMarkerEndsWithoutAnId)
{
    const std::array entries{"один\r\n\r\n"sv, "два\r\n\r\n"sv};
    EXPECT_FALSE(scanToEndMarker(RubaiStore(entries, {})).has_value());
}

} // namespace
} // namespace rubai
