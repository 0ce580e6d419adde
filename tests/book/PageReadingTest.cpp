// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/PageReading.h"

#include <gtest/gtest.h>

namespace rubai {
namespace {

// Pins the text built for a page of the book: the name carries the rubai's number, and the
// description gives the trimmed verse lines, then the translator after a dash. An empty part adds
// no line of its own, so a null translator leaves just the verse and a null verse just the
// translator's line.
TEST(PageReading, ReadsTheNumberThenTheVerseLinesAndTheTranslator)
{
    const struct
    {
        QString stored;
        QString translator;
        QString description;
    } cases[] = {
        // As stored: CR LF line ends, a closing empty line, blanks around a line.
        {QStringLiteral("Первая строка,\r\n  вторая \r\nтретья\r\n\r\n"),
         QStringLiteral(" Переводчик "),
         QStringLiteral("Первая строка,\nвторая\nтретья\n— Переводчик")},
        {QStringLiteral("Одна строка\n"), QString(), QStringLiteral("Одна строка")},
        {QString(), QStringLiteral("Переводчик"), QStringLiteral("— Переводчик")},
    };
    for (const auto& c : cases) {
        const Reading page = pageReading(17, c.stored, c.translator);
        EXPECT_EQ(page.name, QStringLiteral("Рубаи 17"));
        EXPECT_EQ(page.description, c.description) << c.stored.toStdString();
    }
}

TEST(PageReading, TheSpreadReadsBothPagesInOrder)
{
    const Reading left = pageReading(17, QStringLiteral("Слева\r\n"), QStringLiteral("А"));
    const Reading right = pageReading(18, QStringLiteral("Справа\r\n"), QStringLiteral("Б"));
    // The spread is put together from the two finished readings: each page's name stands above its
    // description, and an empty line parts the pages.
    const Reading spread = spreadReading(17, left, right);
    EXPECT_EQ(spread.name, QStringLiteral("Рубаи 17 и 18"));
    EXPECT_EQ(spread.description, QStringLiteral("Рубаи 17\nСлева\n— А\n\nРубаи 18\nСправа\n— Б"));
}

} // namespace
} // namespace rubai
