// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LineFit.h"

#include <gtest/gtest.h>

namespace rubai {
namespace {

// A row of so many characters, each as wide as the next.
FitsRoom room(qsizetype characters)
{
    // Captured by value, because the returned function outlives this call. An ellipsis takes one
    // character of the room.
    return [characters](const QString& text) { return text.size() <= characters; };
}

TEST(LineFit, CutsAtAWordAndKeepsTheMatchInView)
{
    const QString line = QStringLiteral("Кто понял жизнь, тот больше не спешит");
    const struct
    {
        const char* what;
        qsizetype room;
        // Start and length in the uncut line: {21, 6} is "больше".
        LineMatch match;
        const char* shown;
        // Counted in the shown text with its leading ellipsis: cut to begin at "тот", the match
        // moves to 21 - 17 + 1 = 5. It is -1 without a match.
        qsizetype matchAt;
    } cases[] = {
        {"fits whole", 60, {}, "Кто понял жизнь, тот больше не спешит", -1},
        {"cut after a word", 20, {}, "Кто понял жизнь,…", -1},
        {"never inside a word", 13, {}, "Кто понял…", -1},
        {"a match the cut keeps", 20, {4, 5}, "Кто понял жизнь,…", 4},
        {"a match past the cut", 20, {31, 6}, "…больше не спешит", 11},
        {"a match in the middle", 16, {21, 6}, "…тот больше не…", 5},
        {"only the first word fits", 5, {}, "Кто…", -1},
    };
    // With room for 20, "Кто понял жизнь,…" takes 17 characters, and one more word would make it
    // 21.
    for (const auto& c : cases) {
        const FittedLine fitted = fitLine(line, c.match, room(c.room));
        EXPECT_EQ(fitted.text, QString::fromUtf8(c.shown)) << c.what;
        EXPECT_EQ(fitted.match.at, c.matchAt) << c.what;
        if (c.match.present()) {
            EXPECT_EQ(fitted.text.mid(fitted.match.at, c.match.length), line.mid(c.match.at, c.match.length)) << c.what;
        }
    }
}

TEST(LineFit, AWordTooLongForTheRowIsCutBetweenLetters)
{
    // Five letters and the ellipsis fill the room of 6.
    const FittedLine fitted = fitLine(QStringLiteral("Непостижимость"), {}, room(6));
    EXPECT_EQ(fitted.text, QStringLiteral("Непос…"));
}

} // namespace
} // namespace rubai
