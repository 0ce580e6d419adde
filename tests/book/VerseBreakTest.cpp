// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/VerseBreak.h"
#include "book/SpreadFit.h"

#include <gtest/gtest.h>

namespace rubai {
namespace {

// Ten pixels a character at the chosen size, in proportion at a smaller one.
QList<qreal> startsAt(const QString& line, int percent)
{
    QList<qreal> widths;
    for (qsizetype i = 0; i <= line.size(); ++i)
        widths.append(static_cast<qreal>(i) * percent / 10.0);
    return widths;
}

QList<ShownLine> turned(const char* line, int width)
{
    const QString text = QString::fromUtf8(line);
    return turnOver(text, startsAt(text, 100), width);
}

ShownLine first(const char* text) { return {QString::fromUtf8(text), false}; }
ShownLine more(const char* text) { return {QString::fromUtf8(text), true}; }

TEST(VerseBreak, ALineTurnsOverOnceAtItsBestSpaceOrNotAtAll)
{
    const struct
    {
        const char* what;
        const char* line;
        int width;
        QList<ShownLine> shown; // empty: no space will do
    } cases[] = {
        {"middle", "Вино давно пригубили уста", 200, {first("Вино давно"), more("пригубили уста")}},
        // The most even halves would be "первый два, три" and "четыре пять шесть".
        {"comma near the middle",
         "первый два, три четыре пять шесть",
         220,
         {first("первый два,"), more("три четыре пять шесть")}},
        {"comma far from the middle",
         "раз, два три четыре пять шесть",
         200,
         {first("раз, два три"), more("четыре пять шесть")}},
        {"dash stays at the line end",
         "Вчера был шах - и шаха не стало.",
         250,
         {first("Вчера был шах -"), more("и шаха не стало.")}},
        // "ночь и" / "сладость ночи" is more even, but leaves "и" hanging.
        {"one-letter word goes down", "ночь и сладость ночи", 150, {first("ночь"), more("и сладость ночи")}},
        // "мир дом" / "садовник" is more even, but turns one word over alone.
        {"no lone word turns over", "мир дом садовник", 120, {first("мир"), more("дом садовник")}},
        {"only a lone word could turn over", "друг, ушедших", 80, {}},
        {"only a one-letter word could end the row", "в садовники пошёл", 110, {}},
        {"no space", "Бесконечность", 100, {}},
        {"no-break space holds", "раз\u00a0два три", 50, {}},
        {"a run of spaces is one gap", "раз   два три", 70, {first("раз"), more("два три")}},
        // Three rows would be needed: a line turns over once or not at all.
        {"too long for two rows", "мир дом сад лес год час дым сон", 100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(turned(c.line, c.width), c.shown) << c.what;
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

// Ten pixels a character and twenty to a row at the chosen size, in proportion at a smaller one.
const VerseMeasures measures{
    [](const QString& line, int percent) { return static_cast<int>(line.size()) * percent / 10; },
    startsAt,
    [](int rows, int percent) { return rows * 2 * percent / 10; },
};

TEST(SpreadFit, BothPagesTakeOneSizeShrinkingToTheFloorThenTurningOverInTwoRowsAtMost)
{
    // Twenty characters to the left page's longest line, ten to the right's.
    const QString left = QStringLiteral("Вино давно пригубили\r\nНалей вина\r\n");
    const QString right = QStringLiteral("Налей вина\r\n");
    const auto rooms = [](int width, int height) {
        return std::array{PageRoom{width, height}, PageRoom{width, height}};
    };
    const QList<ShownLine> rightWhole{first("Налей вина"), {}};
    const struct
    {
        const char* what;
        std::array<PageRoom, 2> rooms;
        int percent;
        QList<ShownLine> left;
    } cases[] = {
        {"fits", rooms(200, 100), 100, {first("Вино давно пригубили"), first("Налей вина"), {}}},
        // The right page would fit at full size: it takes the left page's size all the same.
        {"a little smaller", rooms(180, 100), 90, {first("Вино давно пригубили"), first("Налей вина"), {}}},
        {"at the floor", rooms(160, 100), 80, {first("Вино давно пригубили"), first("Налей вина"), {}}},
        // "Вино давно" / "пригубили" would turn one word over alone.
        {"past the floor", rooms(150, 100), 100, {first("Вино"), more("давно пригубили"), first("Налей вина"), {}}},
        // Two rows of the long line: "давно пригубили" is the narrowest that may turn over.
        {"smaller still in two rows",
         rooms(120, 100),
         80,
         {first("Вино"), more("давно пригубили"), first("Налей вина"), {}}},
        // Three rows do not fit below the verse's room at 100 %: whole lines, smaller.
        {"too tall to turn over", rooms(150, 40), 75, {first("Вино давно пригубили"), first("Налей вина"), {}}},
        // Below 60 % in two rows rather than three.
        {"far smaller in two rows",
         rooms(80, 100),
         53,
         {first("Вино"), more("давно пригубили"), first("Налей вина"), {}}},
    };
    for (const auto& c : cases) {
        const FittedSpread spread = fitSpread({left, right}, c.rooms, measures);
        EXPECT_EQ(spread.percent, c.percent) << c.what;
        EXPECT_EQ(spread.pages[0], c.left) << c.what;
        EXPECT_EQ(spread.pages[1], rightWhole) << c.what;
    }
}

} // namespace
} // namespace rubai
