// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped stand-in edition must have the shape of the real book, because the
// reader's behaviour depends on it (line ends, lengths, short first lines, the marker).
#include "EditionFile.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace edition {
namespace {

bool latinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

class StandInEdition : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::ifstream in(RUBAI_SHIPPED_EDITION, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        s_result = new ReadResult(readEdition(bytes));
    }
    static void TearDownTestSuite() { delete s_result; }

    static const std::string& entry(int id) { return s_result->edition.entries.at(static_cast<std::size_t>(id - 1)); }
    static std::vector<std::string> verseLines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            if (end > start && text.substr(start, end - start) != "\r")
                lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    static inline ReadResult* s_result = nullptr;
};

TEST_F(StandInEdition, PassesTheEditionCheck)
{
    ASSERT_TRUE(s_result->ok()) << describe("edition.txt", s_result->errors.front());
    EXPECT_EQ(s_result->edition.entries.size(), 2642u);
    EXPECT_EQ(entry(2633), "EOF");
}

TEST_F(StandInEdition, RubaiHaveTheBookLineEnds)
{
    const std::set<int> noFinalLineEnd{1957, 1964, 1966, 1968};
    for (int id = 1; id <= kRubaiCount; ++id) {
        const std::string& text = entry(id);
        const auto lines = verseLines(text);
        ASSERT_EQ(lines.size(), 4u) << "rubai " << id;
        const std::string body = lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3];
        if (noFinalLineEnd.contains(id))
            EXPECT_EQ(text, body) << "rubai " << id;
        else if (id == 1741)
            EXPECT_EQ(text, body + "\r\n\r\n\r") << "rubai " << id;
        else
            EXPECT_EQ(text, body + "\r\n\r\n") << "rubai " << id;
    }
}

TEST_F(StandInEdition, LengthsAndCharactersStayInsideTheBooksBounds)
{
    std::size_t shortest = 1000, longest = 0, longestLine = 0;
    int linesStartingWithBlank = 0;
    for (int id = 1; id <= kRubaiCount; ++id) {
        const std::size_t length = characterCount(entry(id));
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
        for (const std::string& line : verseLines(entry(id))) {
            longestLine = std::max(longestLine, characterCount(line));
            linesStartingWithBlank += line.front() == ' ';
        }
        forEachCodePoint(entry(id), [&](char32_t c) {
            const bool cyrillic = c >= 0x0400 && c <= 0x04FF;
            const bool ascii = c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F && !latinLetter(c));
            EXPECT_TRUE(cyrillic || ascii) << "rubai " << id << " holds U+" << std::hex << static_cast<unsigned>(c);
        });
    }
    EXPECT_EQ(shortest, 109u);
    // The stand-in keeps every line short enough for the page, so its longest rubai is far
    // shorter than the published book's 255 characters.
    EXPECT_EQ(longest, characterCount(entry(999)));
    EXPECT_LE(longestLine, 40u);
    EXPECT_EQ(linesStartingWithBlank, 2);
}

TEST_F(StandInEdition, OnlyTheKnownRubaiHaveShortFirstLines)
{
    const std::set<int> expected{220, 251, 1342, 1668, 1940, 1942, 1974, 1985, 1991, 1995, 2024};
    std::set<int> shortFirstLines;
    for (int id = 1; id <= kRubaiCount; ++id) {
        if (characterCount(verseLines(entry(id)).front()) < 27)
            shortFirstLines.insert(id);
    }
    EXPECT_EQ(shortFirstLines, expected);
}

TEST_F(StandInEdition, EveryRubaiIsDistinct)
{
    std::set<std::string> texts;
    for (int id = 1; id <= kRubaiCount; ++id) {
        std::string verse;
        for (const std::string& line : verseLines(entry(id)))
            verse += line + "/";
        EXPECT_TRUE(texts.insert(verse).second) << "rubai " << id;
    }
}

// A first line ends in a comma where the same line further down a rubai ends in a
// full stop; to the reader it is one line.
std::string asReadLine(const std::string& line)
{
    const char* const edge = " .,;:!?-";
    const auto first = line.find_first_not_of(edge);
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(edge) - first + 1);
}

TEST_F(StandInEdition, NoVerseLineComesBackWithinTwoHundredRubai)
{
    // Paging through the book, the reader must not meet a line again a few pages on,
    // nor twice in one rubai.
    constexpr int kSpacing = 200;
    std::map<std::string, int> lastHolder;
    int nearest = kRubaiCount, nearFrom = 0, nearTo = 0, tooNear = 0;
    std::string nearLine;
    for (int id = 1; id <= kRubaiCount; ++id) {
        for (const std::string& line : verseLines(entry(id))) {
            const auto [held, first] = lastHolder.try_emplace(asReadLine(line), id);
            if (first)
                continue;
            const int distance = id - held->second;
            tooNear += distance < kSpacing;
            if (distance < nearest) {
                nearest = distance;
                nearFrom = held->second;
                nearTo = id;
                nearLine = line;
            }
            held->second = id;
        }
    }
    EXPECT_GE(nearest, kSpacing) << tooNear << " lines come back too soon, nearest \"" << nearLine << "\" in rubai "
                                 << nearFrom << " and " << nearTo;
}

TEST_F(StandInEdition, InterfaceProseHasTheBooksLengths)
{
    EXPECT_EQ(characterCount(entry(2634)), 81u);  // credits line
    EXPECT_EQ(characterCount(entry(2640)), 183u); // first About text
    EXPECT_EQ(characterCount(entry(2641)), 232u); // second About text
}

std::string lastWord(const std::string& name) { return name.substr(name.find_last_of(' ') + 1); }

TEST_F(StandInEdition, JointTranslatorsNameTheirMembers)
{
    const auto& t = s_result->edition.translators;
    std::set<std::string> distinct(t.begin(), t.end());
    EXPECT_EQ(distinct.size(), 47u);
    // T4 is T5 and T2 working together, T5 named first.
    const std::string& joint = t[3];
    const auto first = joint.find(lastWord(t[4]));
    const auto second = joint.find(lastWord(t[1]));
    EXPECT_NE(first, std::string::npos) << joint;
    EXPECT_NE(second, std::string::npos) << joint;
    EXPECT_LT(first, second) << joint;
    // T38 names two people, the second of them T20.
    const std::string& pair = t[37];
    const std::string t20 = lastWord(t[19]);
    ASSERT_GT(pair.size(), t20.size());
    EXPECT_EQ(pair.substr(pair.size() - t20.size()), t20) << pair;
    EXPECT_EQ(pair.find(t20), pair.size() - t20.size()) << "the first person must be someone else";
}

} // namespace
} // namespace edition
