// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/RubaiStore.h"
#include "book/SpreadNavigation.h"
#include "book/WheelRule.h"
#include "window/AboutLinks.h"

#include <gtest/gtest.h>

namespace rubai {
namespace {

TEST(SpreadNavigation, LabelsAtTheEndsOfTheBook)
{
    const int eofId = 2633;
    EXPECT_EQ(navigationLabelsFor(1, eofId), (NavigationLabels{false, true}));
    EXPECT_EQ(navigationLabelsFor(3, eofId), (NavigationLabels{true, true}));
    EXPECT_EQ(navigationLabelsFor(2629, eofId), (NavigationLabels{true, true}));
    EXPECT_EQ(navigationLabelsFor(2631, eofId), (NavigationLabels{true, false}));
}

TEST(SpreadNavigation, MovesStopAtTheBounds)
{
    EXPECT_EQ(previousSpread(3), PageNumber{1});
    EXPECT_FALSE(previousSpread(1).has_value());
    EXPECT_EQ(nextSpread(2629, 2633), PageNumber{2631});
    EXPECT_FALSE(nextSpread(2631, 2633).has_value());
}

TEST(SpreadNavigation, CaptionsAndPicks)
{
    EXPECT_EQ(pageCaption(1), QStringLiteral(" 1"));
    EXPECT_EQ(pageCaption(2632), QStringLiteral(" 2632"));
    EXPECT_EQ(spreadHolding(2), 1);
    EXPECT_EQ(spreadHolding(3), 3);
    EXPECT_EQ(spreadHolding(2632), 2631);
}

TEST(SpreadNavigation, ContentsEntryCountsLineEndsAsCharacters)
{
    const RubaiStore store;
    const QString first = *store.StoreText(1);
    EXPECT_EQ(contentsEntry(first), first.left(27) + QStringLiteral("..."));
    // A first line shorter than 27 characters brings its CR LF and the next line's start.
    const QString entry = contentsEntry(*store.StoreText(220));
    EXPECT_EQ(entry.size(), 30);
    EXPECT_TRUE(entry.contains(QStringLiteral("\r\n")));
}

TEST(WheelRule, OnlyPlainNotchesSetTheDirection)
{
    using D = WheelDirection;
    const struct
    {
        D before;
        WheelInput input;
        D after;
    } cases[] = {
        {D::None, {-120, false}, D::Forward},  {D::None, {-240, false}, D::Forward},
        {D::None, {-360, false}, D::Forward},  {D::None, {120, false}, D::Back},
        {D::None, {240, false}, D::Back},      {D::None, {360, false}, D::Back},
        {D::None, {-120, true}, D::None},      // Ctrl held on the very first event
        {D::Forward, {120, true}, D::Forward}, // Shift after a forward notch
        {D::Forward, {-480, false}, D::Forward}, {D::Back, {-480, false}, D::Back},
        {D::Back, {-60, false}, D::Back},      {D::Forward, {0, false}, D::Forward},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wheelDirectionAfter(c.before, c.input), c.after)
            << "delta " << c.input.delta << " held " << c.input.keysOrButtonsHeld;
}

TEST(WheelRule, StepMovesOneSpreadWithinTheBounds)
{
    using K = WheelStepResult::Kind;
    const struct
    {
        WheelDirection direction;
        PageNumber current;
        K kind;
        PageNumber page;
    } cases[] = {
        {WheelDirection::Forward, 1, K::ShowSpread, 3},
        {WheelDirection::Forward, 2631, K::Nothing, 2631},
        {WheelDirection::Back, 3, K::ShowSpread, 1},
        {WheelDirection::Back, 1, K::Nothing, 1},
        {WheelDirection::None, 7, K::ShowSpread, 7},
    };
    for (const auto& c : cases) {
        const WheelStepResult r = WheelStep(c.direction, c.current, 2633);
        EXPECT_EQ(r.kind, c.kind) << c.current;
        if (r.kind == K::ShowSpread) {
            EXPECT_EQ(r.page, c.page) << c.current;
        }
    }
}

TEST(AboutLinks, MailLinkCarriesTheBlindCopyAndSubject)
{
    EXPECT_EQ(authorsMailLink(QStringLiteral("a@x.org"), QStringLiteral("b@x.org")),
              QStringLiteral("mailto:a@x.org?BCC=b@x.org&Subject=Tarvil%20(Программа%202.4.72)"));
}

} // namespace
} // namespace rubai
