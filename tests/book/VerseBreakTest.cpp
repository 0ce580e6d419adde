// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/PageFit.h"
#include "book/VerseBreak.h"

#include <gtest/gtest.h>

namespace rubai {
namespace {

// Ten pixels a character.
const LineMeasures measure{[](const QString& line) { return static_cast<int>(line.size()) * 10; },
                           [](const QString& line) {
                               QList<qreal> widths;
                               for (qsizetype i = 0; i <= line.size(); ++i)
                                   widths.append(static_cast<qreal>(i) * 10);
                               return widths;
                           }};

QList<ShownLine> broken(const char* line, int width)
{
    return breakVerseLine(QString::fromUtf8(line), width, measure);
}

ShownLine first(const char* text) { return {QString::fromUtf8(text), false}; }
ShownLine more(const char* text) { return {QString::fromUtf8(text), true}; }

TEST(VerseBreak, TooWideLinesBreakNearTheMiddleAtAFittingSpace)
{
    const struct
    {
        const char* what;
        const char* line;
        int width;
        QList<ShownLine> shown;
    } cases[] = {
        {"fits", "Налей вина", 120, {first("Налей вина")}},
        {"fits exactly", "Налей вина", 100, {first("Налей вина")}},
        {"middle", "Вино давно пригубили уста", 200, {first("Вино давно"), more("пригубили уста")}},
        // The most even halves would be "первый два, три" and "четыре пять шесть".
        {"comma near the middle", "первый два, три четыре пять шесть", 220,
         {first("первый два,"), more("три четыре пять шесть")}},
        {"comma far from the middle", "раз, два три четыре пять шесть", 200,
         {first("раз, два три"), more("четыре пять шесть")}},
        {"dash stays at the line end", "Вчера был шах - и шаха не стало.", 250,
         {first("Вчера был шах -"), more("и шаха не стало.")}},
        // "ночь и" / "сладость" is more even, but leaves "и" hanging.
        {"one-letter word goes down", "ночь и сладость", 100, {first("ночь"), more("и сладость")}},
        // "мир дом" / "садовник" is more even, but leaves one word to turn over alone.
        {"no lone word turns over", "мир дом садовник", 120, {first("мир"), more("дом садовник")}},
        {"no space", "Бесконечность", 100, {first("Бесконечность")}},
        {"no-break space holds", "раз\u00a0два", 50, {first("раз\u00a0два")}},
        {"a run of spaces is one gap", "раз   два", 50, {first("раз"), more("два")}},
        {"only spaces at the edges", "  Бесконечность  ", 100, {first("  Бесконечность  ")}},
        // Neither half of the first break fits, so each breaks again.
        {"breaks twice", "мир дом сад лес год час дым сон", 100,
         {first("мир дом"), more("сад лес"), more("год час"), more("дым сон")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(broken(c.line, c.width), c.shown) << c.what;
}

TEST(VerseBreak, StoredLineEndsOfEveryKindEndALine)
{
    const struct
    {
        QString stored;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("а\r\nб\r\n\r\n\r"), {QStringLiteral("а"), QStringLiteral("б"), {}, {}, {}}},
        {QStringLiteral("а\r\nб"), {QStringLiteral("а"), QStringLiteral("б")}},
        {QStringLiteral("а\rб\nв"), {QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")}},
        {QString(), {QString()}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(verseLines(c.stored), c.lines) << c.stored.toStdString();
}

TEST(VerseBreak, APageBreaksOnlyItsWideLinesAndKeepsItsEmptyOnes)
{
    const QString stored = QStringLiteral("Налей вина\r\nВино давно пригубили уста\r\n\r\n\r");
    const QList<ShownLine> shown = layOutPage(stored, 200, measure);
    EXPECT_EQ(shown, (QList<ShownLine>{first("Налей вина"), first("Вино давно"), more("пригубили уста"),
                                       {}, {}, {}}));
    EXPECT_EQ(joinedLines(shown), QStringLiteral("Налей вина\nВино давно\nпригубили уста\n\n\n"));
}

// Ten pixels a character at the chosen size, fewer in proportion at a smaller one.
int scaled(const QString& text, int percent) { return static_cast<int>(text.size()) * percent / 10; }

TEST(PageFit, APageIsSetJustSmallEnoughDownToTheFloorAndTurnsOverAtFullSizePastIt)
{
    // Twenty characters to the longest line: 200 pixels at the chosen size.
    const QString stored = QStringLiteral("Вино давно пригубили\r\nНалей вина\r\n");
    const struct
    {
        const char* what;
        int width;
        int percent;
        QList<ShownLine> lines;
    } cases[] = {
        {"fits", 200, 100, {first("Вино давно пригубили"), first("Налей вина"), {}}},
        {"a little smaller", 180, 90, {first("Вино давно пригубили"), first("Налей вина"), {}}},
        {"at the floor", 160, 80, {first("Вино давно пригубили"), first("Налей вина"), {}}},
        {"past the floor", 150, 100,
         {first("Вино"), more("давно пригубили"), first("Налей вина"), {}}},
    };
    for (const auto& c : cases) {
        const FittedPage page = fitPage(stored, c.width, measure, scaled);
        EXPECT_EQ(page.percent, c.percent) << c.what;
        EXPECT_EQ(page.lines, c.lines) << c.what;
    }
}

} // namespace
} // namespace rubai
