// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <compare>

namespace rubai {

// Which translator each page of a spread belongs to. The names are not kept with the
// texts: a fixed table of rules keyed by the left page number decides, and the last rule
// whose test holds wins.
enum class PageTest { AtMost, AtLeast, Equals };

struct TranslatorRule
{
    PageTest test;
    int threshold;
    int left;  // translator number (T1 ... T47) for the left page
    int right; // and for the right page
};

inline constexpr int kTranslatorRuleCount = 61;
extern const std::array<TranslatorRule, kTranslatorRuleCount> kTranslatorRules;

struct TranslatorPair
{
    int left = 0;
    int right = 0;
    friend auto operator<=>(const TranslatorPair&, const TranslatorPair&) = default;
};

// The translator numbers for the spread whose left page is leftPage. The first two
// rules cover every number, so there is always an answer.
TranslatorPair translatorsForSpread(int leftPage);

// The translator number of one rubai, as its page of the spread names it.
int translatorOfRubai(int rubai);

} // namespace rubai
