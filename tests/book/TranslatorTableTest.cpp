// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/TranslatorTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace rubai {
namespace {

// Translator of each rubai in ordinary reading, as stretches: first..last -> T.
struct Stretch
{
    // Both ends belong to the stretch, so a single rubai has first equal to last, as 624 does.
    int first;
    int last;
    int translator;
};

// Stretches stand in book order and each starts right after the one before. A translator may own
// several: 10 has 622 to 623, 625 and 627, so the numbers do not simply rise down the table.
const std::vector<Stretch> kAttribution = {
    {1, 2, 1},        {3, 6, 2},        {7, 17, 3},       {18, 34, 4},      {35, 77, 5},      {78, 82, 6},
    {83, 89, 7},      {90, 585, 8},     {586, 621, 9},    {622, 623, 10},   {624, 624, 11},   {625, 625, 10},
    {626, 626, 11},   {627, 627, 10},   {628, 629, 11},   {630, 632, 12},   {633, 634, 13},   {635, 650, 14},
    {651, 657, 15},   {658, 658, 16},   {659, 660, 15},   {661, 661, 16},   {662, 664, 17},   {665, 681, 18},
    {682, 682, 19},   {683, 686, 20},   {687, 696, 21},   {697, 699, 22},   {700, 703, 23},   {704, 709, 24},
    {710, 713, 25},   {714, 715, 26},   {716, 840, 27},   {841, 841, 28},   {842, 847, 29},   {848, 1307, 30},
    {1308, 1308, 31}, {1309, 1315, 32}, {1316, 1342, 33}, {1343, 1346, 34}, {1347, 1348, 35}, {1349, 1349, 36},
    {1350, 1364, 37}, {1365, 1366, 38}, {1367, 1372, 39}, {1373, 1376, 40}, {1377, 1657, 41}, {1658, 1688, 42},
    {1689, 1693, 43}, {1694, 1730, 44}, {1731, 1880, 45}, {1881, 2080, 46}, {2081, 2632, 47},
};

TEST(TranslatorTable, EveryRubaiOfOrdinaryReadingGetsItsTranslator)
{
    int expectedNext = 1;
    for (const Stretch& s : kAttribution) {
        // Stops the test at the first gap or overlap, since the rubai checked after it would no
        // longer cover the book one by one.
        ASSERT_EQ(s.first, expectedNext) << "the stretches must cover the book without gaps";
        for (int rubai = s.first; rubai <= s.last; ++rubai) {
            // The lookup takes a left page, so an even rubai is asked for through the odd number
            // before it: 18 goes through 17 and is compared with the right half of that pair,
            // translator 4.
            const int leftPage = rubai % 2 == 1 ? rubai : rubai - 1;
            const TranslatorPair pair = translatorsForSpread(leftPage);
            EXPECT_EQ(rubai == leftPage ? pair.left : pair.right, s.translator) << "rubai " << rubai;
        }
        expectedNext = s.last + 1;
    }
    // The last stretch ends at 2632, so a table cut short at its end fails here.
    EXPECT_EQ(expectedNext, 2633);
}

TEST(TranslatorTable, SpreadsAtTheThresholds)
{
    // These spreads lie mostly where one stretch gives way to another. Pages 1307 and 1308 belong
    // to 30 and 31, and the next spread is already wholly 32's. An even left page is taken as it
    // stands: 1658 begins 42's stretch, so both halves are 42. Zero and below get the first
    // translator.
    const struct
    {
        int leftPage;
        TranslatorPair expected;
    } cases[] = {
        {1, {1, 1}},
        {17, {3, 4}},
        {19, {4, 4}},
        {621, {9, 10}},
        {623, {10, 11}},
        {625, {10, 11}},
        {627, {10, 11}},
        {629, {11, 12}},
        {631, {12, 12}},
        {1307, {30, 31}},
        {1309, {32, 32}},
        {1657, {41, 42}},
        {1659, {42, 42}},
        {2631, {47, 47}},
        // Numbers ordinary reading never produces still get an answer.
        {1658, {42, 42}},
        {0, {1, 1}},
        {-5, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translatorsForSpread(c.leftPage), c.expected) << "left page " << c.leftPage;
}

} // namespace
} // namespace rubai
