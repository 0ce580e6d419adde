// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchRules.h"

#include "book/RubaiStore.h"
#include "lang/InterfaceTexts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace rubai {
namespace {

// The Russian summary line the program writes where the module does not say it.
const QString kSummary = InterfaceTexts::ownText(UiText::SearchSummary);

constexpr int kRubaiCount = 2632;

class BookSearchTest : public ::testing::Test
{
protected:
    QString text(int rubai) const { return *store.StoreText(rubai); }

    // The rubai numbers a hit list names, read back from its lines.
    static std::vector<int> numbers(const SearchOutcome& outcome)
    {
        std::vector<int> found;
        for (const NumberedRow& row : outcome.rows)
            found.push_back(row.number);
        return found;
    }

    // What the search must find, read another way: every stored text against a pattern in
    // which, without match case, each е or ё of the query stands for any of е, ё, Е, Ё.
    std::vector<int> expectedHits(const QString& query, bool matchCase) const
    {
        QString pattern;
        for (const QChar letter : query)
            pattern += !matchCase && QStringLiteral("еёЕЁ").contains(letter)
                           ? QStringLiteral("[еёЕЁ]")
                           : QRegularExpression::escape(QString(letter));
        const QRegularExpression wanted(
            pattern, matchCase ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
        std::vector<int> found;
        for (int rubai = 1; rubai <= kRubaiCount; ++rubai)
            if (wanted.match(text(rubai)).hasMatch())
                found.push_back(rubai);
        return found;
    }

    const RubaiStore store;
    const BookSearch search{store};
};

TEST_F(BookSearchTest, OneBlankFindsEveryRubaiAndTranscribesThemAllInOrder)
{
    const SearchOutcome outcome = search.find(QStringLiteral(" "), false, kSummary);
    ASSERT_EQ(outcome.hitCount, kRubaiCount);
    ASSERT_EQ(outcome.rows.size(), std::size_t(kRubaiCount));
    QString transcript;
    for (int rubai = 1; rubai <= kRubaiCount; ++rubai) {
        EXPECT_EQ(outcome.rows[std::size_t(rubai) - 1].number, rubai);
        transcript += text(rubai);
    }
    // The summary follows the last text's own empty line directly.
    transcript += QStringLiteral(" Результат поиска: -   - Найдено совпадений: 2632");
    EXPECT_EQ(outcome.transcript, transcript);
}

TEST(HitRow, ShowsTheFirstLineThatHoldsTheMatchAndWhereItStands)
{
    const QString text =
        QStringLiteral("Постой, гончар, постой!\r\nЗачем ты мнёшь её рукой?\r\nВедь эта глина\r\n\r\n");
    const struct
    {
        const char* query;
        bool matchCase;
        const char* line;
        qsizetype at; // -1: nothing marked
    } cases[] = {
        {"гончар", false, "Постой, гончар, постой!", 8},
        {"ПОСТОЙ", false, "Постой, гончар, постой!", 0}, // the first match in the line
        {"постой", true, "Постой, гончар, постой!", 16}, // with match case, the same case only
        {"мнешь ЕЁ", false, "Зачем ты мнёшь её рукой?", 9},
        {"глина", false, "Ведь эта глина", 9},
        {"нет нигде", false, "Постой, гончар, постой!", -1}, // no line holds it: the first, unmarked
    };
    for (const auto& c : cases) {
        const NumberedRow row = hitRow(220, text, QString::fromUtf8(c.query), c.matchCase);
        EXPECT_EQ(row.number, 220);
        EXPECT_EQ(row.line, QString::fromUtf8(c.line)) << c.query;
        EXPECT_EQ(row.match.at, c.at) << c.query;
        if (c.at >= 0) {
            EXPECT_EQ(row.match.length, QString::fromUtf8(c.query).size()) << c.query;
        }
    }
}

TEST_F(BookSearchTest, CaseAndTheLetterYo)
{
    const struct
    {
        const char* query;
        bool matchCase;
        int hits;  // -1: whatever the independent scan finds
        int holds; // a rubai that must be among the hits, or 0
        int lacks; // a rubai that must not be, or 0
    } cases[] = {
        // Without match case an upper-case word finds what its lower-case form finds.
        {"гончар", false, 154, 66, 0},
        {"ГОНЧАР", false, 154, 66, 0},
        {"Гончар", false, 154, 58, 0},
        // With it, only texts written in the same case.
        {"ГОНЧАР", true, 0, 0, 0},
        {"Гончар", true, 86, 58, 66},
        {"гончар", true, 70, 66, 58},
        // Without match case е and ё are one letter, both ways and in both cases; with it, the
        // query is matched as typed.
        {"еще", false, 175, 69, 0},
        {"ещё", false, 175, 1, 0},
        {"ЕЩЁ", false, 175, 1, 0},
        {"Ещё", false, 175, 45, 0},
        {"еще", true, 23, 69, 1},
        {"ещё", true, 98, 1, 69},
        {"ЕЩЁ", true, 0, 0, 0},
        {"Ещё", true, 54, 45, 69},
        {"ёж", false, -1, 0, 0},
        {"ёж", true, -1, 0, 0},
        {"Ё", false, -1, 1, 0},
        {"Ё", true, 0, 0, 0},
        // A query cannot span a line break: a line end and the next line's start joined by a
        // blank, or by a line feed alone, is not what the book stores.
        {"пустоты, Нет", false, 0, 0, 1},
        {"пустоты,\nНет", false, 0, 0, 1},
        {"пустоты,Нет", false, 0, 0, 1},
    };
    for (const auto& c : cases) {
        const QString query = QString::fromUtf8(c.query);
        const SearchOutcome outcome = search.find(query, c.matchCase, kSummary);
        const std::vector<int> found = numbers(outcome);
        SCOPED_TRACE(testing::Message() << c.query << (c.matchCase ? " (match case)" : ""));
        if (c.hits >= 0) {
            EXPECT_EQ(outcome.hitCount, c.hits);
        }
        EXPECT_EQ(found, expectedHits(query, c.matchCase));
        EXPECT_EQ(outcome.hitCount, static_cast<int>(found.size()));
        if (c.holds) {
            EXPECT_NE(std::find(found.begin(), found.end(), c.holds), found.end()) << c.holds;
        }
        if (c.lacks) {
            EXPECT_EQ(std::find(found.begin(), found.end(), c.lacks), found.end()) << c.lacks;
        }
        // The summary keeps the query as the reader typed it.
        EXPECT_TRUE(outcome.transcript.endsWith(QStringLiteral(" Результат поиска: - ") + query +
                                                QStringLiteral(" - Найдено совпадений: ") +
                                                QString::number(outcome.hitCount)));
    }
}

TEST_F(BookSearchTest, FindsWhatAPlainSubstringTestFindsWhateverTheQueryLooksLike)
{
    // The search looks for a query by its rarest letter first; these queries put that letter
    // at every place in the query, and the query at the start, middle and end of the texts.
    QStringList queries{QStringLiteral("о о"),
                        QStringLiteral("  "),
                        QStringLiteral("и, "),
                        QStringLiteral(".\r\n\r\n"),
                        QStringLiteral("\r\n\r\n"),
                        QStringLiteral("ь\r")};
    for (int rubai = 1; rubai <= 12; ++rubai) {
        const QString whole = text(rubai);
        queries << whole.left(1) << whole.left(2) << whole.left(7) << whole.mid(20, 9) << whole.chopped(2).right(6)
                << whole.chopped(3).right(2) << whole.mid(whole.indexOf(u'\r') - 4, 9) << whole;
        for (const QString& word : whole.split(QLatin1Char(' ')))
            queries << word;
    }
    std::vector<QString> lowered; // lower case, ё read as е
    for (int rubai = 1; rubai <= kRubaiCount; ++rubai)
        lowered.push_back(text(rubai).toLower().replace(u'ё', u'е'));
    for (const QString& query : std::as_const(queries)) {
        if (query.isEmpty())
            continue;
        for (const bool matchCase : {true, false}) {
            std::vector<int> expected;
            const QString wanted = matchCase ? query : query.toLower().replace(u'ё', u'е');
            for (int rubai = 1; rubai <= kRubaiCount; ++rubai)
                if ((matchCase ? text(rubai) : lowered[rubai - 1]).contains(wanted))
                    expected.push_back(rubai);
            EXPECT_EQ(numbers(search.find(query, matchCase, kSummary)), expected)
                << query.toStdString() << (matchCase ? " (match case)" : "");
        }
    }
}

TEST_F(BookSearchTest, NoHitLeavesTheSummaryAlone)
{
    const SearchOutcome outcome = search.find(QStringLiteral("xyz"), false, kSummary);
    EXPECT_EQ(outcome.hitCount, 0);
    EXPECT_TRUE(outcome.rows.empty());
    EXPECT_EQ(outcome.transcript, QStringLiteral(" Результат поиска: - xyz - Найдено совпадений: 0"));
}

TEST_F(BookSearchTest, EmptyQueryFindsNothingAndLeavesNoTranscript)
{
    const SearchOutcome outcome = search.find(QString(), false, kSummary);
    EXPECT_EQ(outcome.hitCount, 0);
    EXPECT_TRUE(outcome.rows.empty());
    EXPECT_TRUE(outcome.transcript.isEmpty());
}

TEST_F(BookSearchTest, SearchesInARowAreIndependentWhicheverModeCameFirst)
{
    // The kept lower-case texts are made at the first search without match case; a search
    // with it before must not leave anything behind for the next one.
    const SearchOutcome blank = search.find(QStringLiteral(" "), true, kSummary);
    const SearchOutcome upper = search.find(QStringLiteral("КУВШИН"), false, kSummary);
    const SearchOutcome none = search.find(QStringLiteral("xyz"), true, kSummary);
    EXPECT_EQ(blank.hitCount, kRubaiCount);
    EXPECT_EQ(numbers(upper), expectedHits(QStringLiteral("кувшин"), false));
    EXPECT_EQ(upper.transcript.count(QStringLiteral(" Результат поиска: ")), 1);
    EXPECT_EQ(none.transcript, QStringLiteral(" Результат поиска: - xyz - Найдено совпадений: 0"));

    const BookSearch fresh(store);
    EXPECT_EQ(fresh.find(QStringLiteral("КУВШИН"), false, kSummary).transcript, upper.transcript);
}

// A small book where Latin letters and a capital whose lower case is two characters long
// can be seen; it ends without its "EOF" entry in the second case.
TEST(BookSearchRules, LatinLettersAndLengthChangingCapitals)
{
    static constexpr std::array<std::string_view, 4> entries = {
        "Alpha Beta\r\n\r\n", "ЁЛКА\r\n\r\n", "\xC4\xB0stanbul\r\n\r\n", "EOF"};
    const RubaiStore store(entries, {});
    const BookSearch search(store);
    const auto found = [&](const char* query) {
        std::vector<int> numbers;
        for (const NumberedRow& row : search.find(QString::fromUtf8(query), false, kSummary).rows)
            numbers.push_back(row.number);
        return numbers;
    };
    EXPECT_EQ(found("alpha BETA"), std::vector<int>{1});
    EXPECT_EQ(found("ёлка"), std::vector<int>{2});
    // İ lowers to i and a combining dot above, so a plain i does not match it, while the
    // capital itself does, in either case of the rest.
    EXPECT_EQ(found("\xC4\xB0STANBUL"), std::vector<int>{3});
    EXPECT_EQ(found("STANBUL"), std::vector<int>{3});
    EXPECT_EQ(found("istanbul"), std::vector<int>{});
}

TEST(BookSearchRules, BookEndingWithoutItsMarkerEndsTheSearchWithoutSummary)
{
    static constexpr std::array<std::string_view, 2> entries = {"one\r\n\r\n", "two one\r\n\r\n"};
    const RubaiStore store(entries, {});
    const SearchOutcome outcome = BookSearch(store).find(QStringLiteral("one"), false, kSummary);
    EXPECT_EQ(outcome.hitCount, 2);
    EXPECT_EQ(outcome.transcript, QStringLiteral("one\r\n\r\ntwo one\r\n\r\n"));
}

} // namespace
} // namespace rubai
