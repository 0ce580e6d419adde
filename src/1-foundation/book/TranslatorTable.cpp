// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/TranslatorTable.h"

namespace rubai {

// Equality rules mark spreads whose two pages belong to different translators;
// at-least rules open a new translator's stretch.
const std::array<TranslatorRule, kTranslatorRuleCount> kTranslatorRules{{
    {PageTest::AtMost, 2, 1, 1},       {PageTest::AtLeast, 3, 2, 2},      {PageTest::AtLeast, 7, 3, 3},
    {PageTest::Equals, 17, 3, 4},      {PageTest::AtLeast, 19, 4, 4},     {PageTest::AtLeast, 35, 5, 5},
    {PageTest::Equals, 77, 5, 6},      {PageTest::AtLeast, 79, 6, 6},     {PageTest::AtLeast, 83, 7, 7},
    {PageTest::Equals, 89, 7, 8},      {PageTest::AtLeast, 91, 8, 8},     {PageTest::Equals, 585, 8, 9},
    {PageTest::AtLeast, 587, 9, 9},    {PageTest::AtLeast, 621, 9, 10},   {PageTest::AtLeast, 623, 10, 11},
    {PageTest::AtLeast, 629, 11, 12},  {PageTest::AtLeast, 631, 12, 12},  {PageTest::AtLeast, 633, 13, 13},
    {PageTest::AtLeast, 635, 14, 14},  {PageTest::AtLeast, 651, 15, 15},  {PageTest::Equals, 657, 15, 16},
    {PageTest::Equals, 661, 16, 17},   {PageTest::AtLeast, 663, 17, 17},  {PageTest::AtLeast, 665, 18, 18},
    {PageTest::Equals, 681, 18, 19},   {PageTest::AtLeast, 683, 20, 20},  {PageTest::AtLeast, 687, 21, 21},
    {PageTest::AtLeast, 697, 22, 22},  {PageTest::Equals, 699, 22, 23},   {PageTest::AtLeast, 701, 23, 23},
    {PageTest::Equals, 703, 23, 24},   {PageTest::AtLeast, 705, 24, 24},  {PageTest::Equals, 709, 24, 25},
    {PageTest::AtLeast, 711, 25, 25},  {PageTest::Equals, 713, 25, 26},   {PageTest::Equals, 715, 26, 27},
    {PageTest::AtLeast, 717, 27, 27},  {PageTest::Equals, 841, 28, 29},   {PageTest::AtLeast, 843, 29, 29},
    {PageTest::Equals, 847, 29, 30},   {PageTest::AtLeast, 849, 30, 30},  {PageTest::Equals, 1307, 30, 31},
    {PageTest::AtLeast, 1309, 32, 32}, {PageTest::Equals, 1315, 32, 33},  {PageTest::AtLeast, 1317, 33, 33},
    {PageTest::AtLeast, 1343, 34, 34}, {PageTest::AtLeast, 1347, 35, 35}, {PageTest::Equals, 1349, 36, 37},
    {PageTest::AtLeast, 1351, 37, 37}, {PageTest::AtLeast, 1365, 38, 38}, {PageTest::AtLeast, 1367, 39, 39},
    {PageTest::AtLeast, 1373, 40, 40}, {PageTest::AtLeast, 1377, 41, 41}, {PageTest::Equals, 1657, 41, 42},
    {PageTest::AtLeast, 1658, 42, 42}, {PageTest::AtLeast, 1689, 43, 43}, {PageTest::Equals, 1693, 43, 44},
    {PageTest::AtLeast, 1695, 44, 44}, {PageTest::AtLeast, 1731, 45, 45}, {PageTest::AtLeast, 1881, 46, 46},
    {PageTest::AtLeast, 2081, 47, 47},
}};

namespace {

// The threshold itself counts in both directions: AtLeast 19 already holds for page 19, and AtMost
// 2 still holds for page 2.
bool holds(const TranslatorRule& rule, int page)
{
    switch (rule.test) {
    case PageTest::AtMost: return page <= rule.threshold;
    case PageTest::AtLeast: return page >= rule.threshold;
    case PageTest::Equals: return page == rule.threshold;
    }
    // Reached only if test holds a value outside the enumerators; such a rule then matches no
    // page.
    return false;
}

} // namespace

TranslatorPair translatorsForSpread(int leftPage)
{
    // Walking backwards makes the first match the last rule that holds, so the table's order
    // matters: an Equals rule must stand after the AtLeast rule it overrides. Left page 657 meets
    // Equals 657 first and gives 15 and 16. For 659 that rule fails, the walk goes on to AtLeast
    // 651, and both pages are 15 again.
    for (auto rule = kTranslatorRules.rbegin(); rule != kTranslatorRules.rend(); ++rule) {
        if (holds(*rule, leftPage))
            return {rule->left, rule->right};
    }
    // AtMost 2 and AtLeast 3 leave no int between them, so changing either threshold could open a
    // gap that ends here with 0 and 0.
    return {}; // unreachable: the first two rules cover every number
}

int translatorOfRubai(int rubai)
{
    // The rubai's page of the spread that holds it: the left one for an odd number.
    const int left = rubai % 2 == 0 ? rubai - 1 : rubai;
    // The table is keyed by left pages, so an even rubai must be looked up through its odd
    // neighbour. Rubai 18 looks up 17, gets 3 and 4, and takes the right one, 4; rubai 17 takes 3.
    const TranslatorPair pair = translatorsForSpread(left);
    return rubai == left ? pair.left : pair.right;
}

} // namespace rubai
