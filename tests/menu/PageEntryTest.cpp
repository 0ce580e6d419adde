// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/PageEntry.h"
#include "book/LeadingNumber.h"

#include <gtest/gtest.h>

// These run in a process with a QApplication on a comma-decimal locale (the GUI test main),
// as the go-to prompt does: the full stop stays the decimal point there.

namespace rubai {
namespace {

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"17", 17},   {"17abc", 17}, {"1 7", 17},  {" \t1\n7 ", 17}, {"abc", 0},      {"", 0},      {"0.4", 0.4},
        {"-5", -5},   {"+3", 3},     {"1.5", 1.5}, {".5", 0.5},      {"2.5.1", 2.5},  {"&H20", 32}, {"&h1F", 31},
        {"&O17", 15}, {"&o17", 15},  {"&O18", 1},  {"1e3", 1000},    {"1E+2x", 100},  {"2D1", 20},  {"3e", 3},
        {"1,5", 1},   {"-", 0},      {"&Hzz", 0},  {"18.6", 18.6},   {"1.5e3", 1500}, {"1e999", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
    // Hexadecimal and octal digits enough to overflow are worth nothing too, like "1e999"
    // (a font size box once took them as an infinite size).
    EXPECT_EQ(leadingNumber(QStringLiteral("&H") + QString(300, QLatin1Char('F'))), 0);
    EXPECT_EQ(leadingNumber(QStringLiteral("&o") + QString(400, QLatin1Char('7'))), 0);
    EXPECT_EQ(GoToEnteredPage(QStringLiteral("&H") + QString(300, QLatin1Char('1')), 101), 101);
}

TEST(GoToEnteredPage, ShowsTheSpreadHoldingTheEnteredRubai)
{
    const struct
    {
        const char* entry;
        PageNumber expected;
    } cases[] = {
        {"17", 17},
        {"18", 17},
        {"17abc", 17},
        {"1 7", 17},
        {"1", 1},
        {"2", 1},
        {"2632", 2631},
        {"1.5", 1},
        {"2.5", 1},
        {"0.6", 1},
        {"&H20", 31},
        {"1e3", 999},
        {"18.6", 19},
        {"1.5e3", 1499},
        // worth nothing, or out of range: the spread the prompt offered
        {"abc", 101},
        {"", 101},
        {"0.4", 101},
        {"-5", 101},
        {"2633", 101},
        {"5000", 101},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoToEnteredPage(QString::fromUtf8(c.entry), 101), c.expected) << '"' << c.entry << '"';
}

TEST(GoToEnteredPage, TitleNamesTheLastRubai)
{
    EXPECT_EQ(pagePromptTitle(QStringLiteral("Go to rubai (1 -"), 2633), QStringLiteral("Go to rubai (1 - 2632)."));
}

} // namespace
} // namespace rubai
