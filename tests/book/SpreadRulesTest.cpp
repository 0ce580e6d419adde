// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/ReadingKeys.h"
#include "book/RowText.h"
#include "book/RubaiStore.h"
#include "book/SpreadNavigation.h"
#include "book/WheelRule.h"
#include "window/AboutLinks.h"

#include <gtest/gtest.h>

namespace rubai {
namespace {

// Holds the rules of moving through the book, and a few text helpers beside them, to tables of
// input and expected result, with no window built. A spread goes by its odd left page. Rules that
// need the book's end take the id of the end marker, so 2633 means that the last rubai is 2632 and
// the last spread 2631. In the label pairs the first flag is for going back and the second for
// going on.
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
    // At a bound the answer is no value rather than the same page, so a caller can tell that there
    // is no move to make.
    EXPECT_FALSE(previousSpread(1).has_value());
    EXPECT_EQ(nextSpread(2629, 2633), PageNumber{2631});
    EXPECT_FALSE(nextSpread(2631, 2633).has_value());
}

TEST(SpreadNavigation, CaptionsAndPicks)
{
    EXPECT_EQ(pageCaption(1), QStringLiteral(" 1"));
    EXPECT_EQ(pageCaption(2632), QStringLiteral(" 2632"));
    // An even rubai is on the right page, so its spread is the number below it: 2 gives 1, while
    // the odd 3 gives itself.
    EXPECT_EQ(spreadHolding(2), 1);
    EXPECT_EQ(spreadHolding(3), 3);
    EXPECT_EQ(spreadHolding(2632), 2631);
}

TEST(ReadingKeys, EachKeyTurnsThePagesItsWay)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // Shift turns Space round but leaves Left as it is, and the keypad flag on Down does not stop
    // the page turn.
    const struct
    {
        int key;
        Qt::KeyboardModifiers held;
        BookKey does;
    } cases[] = {
        {Qt::Key_Left, none, BookKey::Previous},
        {Qt::Key_Right, none, BookKey::Next},
        {Qt::Key_Left, Qt::ShiftModifier, BookKey::Previous}, // Shift is not looked at
        {Qt::Key_PageDown, none, BookKey::Next},
        {Qt::Key_Down, Qt::KeypadModifier, BookKey::Next},
        {Qt::Key_Space, none, BookKey::Next},
        {Qt::Key_PageUp, none, BookKey::Previous},
        {Qt::Key_Up, none, BookKey::Previous},
        {Qt::Key_Space, Qt::ShiftModifier, BookKey::Previous},
        {Qt::Key_Home, none, BookKey::First},
        {Qt::Key_End, none, BookKey::Last},
        {Qt::Key_Escape, none, BookKey::Minimise},
        {Qt::Key_Menu, none, BookKey::ContextMenu},
        // Held with Ctrl or Alt a key is a menu's shortcut, never a page turn.
        {Qt::Key_Home, Qt::ControlModifier, BookKey::None},
        {Qt::Key_Right, Qt::AltModifier, BookKey::None},
        {Qt::Key_A, none, BookKey::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bookKeyFor(c.key, c.held), c.does) << c.key << " " << c.held.toInt();
}

TEST(ReadingKeys, FirstAndLastStopWhereTheBookAlreadyIs)
{
    EXPECT_EQ(firstSpreadFrom(1), std::nullopt);
    EXPECT_EQ(firstSpreadFrom(1201), PageNumber(1));
    // Marker 2633 puts the last rubai at 2632, whose spread is 2631; already being there gives no
    // value.
    EXPECT_EQ(lastSpreadFrom(2631, 2633), std::nullopt);
    EXPECT_EQ(lastSpreadFrom(1, 2633), PageNumber(2631));
    // A book of an even count of rubai ends on a spread whose right page is empty.
    EXPECT_EQ(lastSpreadFrom(1, 6), PageNumber(5));
}

TEST(ReadingKeys, TheBookReopensOnlyAtASpreadItHas)
{
    // The remembered text must be a whole number from 1 to the last rubai, with blanks around it
    // allowed; whatever else is tried here opens spread 1. The marker's own id, 2633, is already
    // out of range. "1e3" is refused as well: taken as 1000 it would have opened 999.
    const struct
    {
        const char* remembered;
        PageNumber opens;
    } cases[] = {
        {"7", 7},
        {" 2631 ", 2631},
        {"8", 7},
        {"2632", 2631}, // an even rubai opens its spread
        {"", 1},
        {"seven", 1},
        {"0", 1},
        {"-5", 1},
        {"2633", 1},
        {"99999", 1},
        {"7.5", 1},
        {"1e3", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reopenedSpread(QString::fromUtf8(c.remembered), 2633), c.opens) << c.remembered;
}

TEST(RowText, TheFirstLineEndsAtEitherLineEnd)
{
    EXPECT_EQ(firstLine(QStringLiteral("Постой, гончар, постой!\r\nЗачем")), QStringLiteral("Постой, гончар, постой!"));
    // The blank before "one" is dropped along with the line end.
    EXPECT_EQ(firstLine(QStringLiteral(" one\ntwo")), QStringLiteral("one"));
    EXPECT_EQ(firstLine(QStringLiteral("alone")), QStringLiteral("alone"));
    EXPECT_EQ(firstLine(QString()), QString());
}

TEST(RowText, TypingFindsTheContentsRow)
{
    // Rows count from 0 and rubai from 1, so typing "3" gives row 2 and "5" finds nothing among
    // four lines. The opening quote mark is passed over in matching: "ви" stops at row 0, while
    // "ВИНО И" differs from that line after the blank and goes on to row 2.
    const QStringList lines{QStringLiteral("«Вино запретно», — говорят"),
                            QStringLiteral("Ещё одна строка"),
                            QStringLiteral("вино и роза"),
                            QStringLiteral("Kein Wein")};
    const struct
    {
        const char* typed;
        int row;
    } cases[] = {
        {"3", 2},
        {"4", 3},
        {"04", 3},
        {"0", -1},
        {"5", -1}, // numbers name rubai
        {"ви", 0},
        {"ВИНО И", 2},
        {"еще", 1},
        {"ещё", 1},
        {"k", 3}, // letters, case and ё aside
        {"роза", -1},
        {"", -1},
        {"  ", -1}, // a line's start only
    };
    for (const auto& c : cases)
        EXPECT_EQ(contentsRowFor(QString::fromUtf8(c.typed), lines), c.row) << c.typed;
}

TEST(WheelRule, OnlyPlainNotchesSetTheDirection)
{
    using D = WheelDirection;
    // A negative delta means Forward. One, two or three notches of 120 set the direction; -480,
    // -60 and 0 leave the earlier one standing, even where it is the opposite, as with Back and
    // -480. A held key or button also keeps what was there, so None stays None.
    const struct
    {
        D before;
        WheelInput input;
        D after;
    } cases[] = {
        {D::None, {-120, false}, D::Forward},
        {D::None, {-240, false}, D::Forward},
        {D::None, {-360, false}, D::Forward},
        {D::None, {120, false}, D::Back},
        {D::None, {240, false}, D::Back},
        {D::None, {360, false}, D::Back},
        {D::None, {-120, true}, D::None},      // Ctrl held on the very first event
        {D::Forward, {120, true}, D::Forward}, // Shift after a forward notch
        {D::Forward, {-480, false}, D::Forward},
        {D::Back, {-480, false}, D::Back},
        {D::Back, {-60, false}, D::Back},
        {D::Forward, {0, false}, D::Forward},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wheelDirectionAfter(c.before, c.input), c.after)
            << "delta " << c.input.delta << " held " << c.input.keysOrButtonsHeld;
}

TEST(WheelRule, StepMovesOneSpreadWithinTheBounds)
{
    using K = WheelStepResult::Kind;
    // With no direction yet, a step still asks for the current spread to be shown, so 7 gives 7.
    // At either end of the book the step is Nothing instead.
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
        // The page is compared just for ShowSpread; in the Nothing rows the page column is not
        // checked.
        if (r.kind == K::ShowSpread) {
            EXPECT_EQ(r.page, c.page) << c.current;
        }
    }
}

TEST(AboutLinks, MailLinkCarriesTheBlindCopyAndSubject)
{
    // The first address is the recipient and the second goes into BCC. In the subject the blanks
    // are written as %20, while the Cyrillic letters and the brackets stay as they are.
    EXPECT_EQ(authorsMailLink(QStringLiteral("a@x.org"), QStringLiteral("b@x.org")),
              QStringLiteral("mailto:a@x.org?BCC=b@x.org&Subject=Tarvil%20(Программа%202.4.72)"));
}

} // namespace
} // namespace rubai
