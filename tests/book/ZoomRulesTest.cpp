// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/BookZoom.h"

#include <gtest/gtest.h>

namespace rubai::zoom {
namespace {

const QSize book(662, 487);

TEST(ZoomRules, StepsGoUpAndDownFromAnyScaleAndStopAtTheEnds)
{
    const struct
    {
        double from;
        double up;
        double down;
    } cases[] = {
        {1.0, 1.25, 1.0},
        {1.25, 1.5, 1.0},
        {1.6, 1.75, 1.5},
        {2.0, 2.5, 1.75},
        {2.999, 3.0, 2.5},
        {3.0, 3.0, 2.5},
        // A scale read back from whole pixels is the step it came from.
        {1.2501, 1.5, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(stepUp(c.from), c.up) << c.from;
        EXPECT_DOUBLE_EQ(stepDown(c.from), c.down) << c.from;
    }
}

TEST(ZoomRules, TheBookTakesTheLargestScaleThatFitsTheRoom)
{
    const struct
    {
        QSize room;
        double scale;
    } cases[] = {
        {{662, 487}, 1.0},
        {{500, 400}, 1.0},   // never below the book's own size
        {{1324, 2000}, 2.0}, // the narrower side decides
        {{5000, 5000}, 3.0}, // never above the largest step
        {{1920, 1080}, 1080.0 / 487},
    };
    for (const auto& c : cases) {
        const double scale = fittingScale(book, c.room);
        EXPECT_NEAR(scale, c.scale, 0.002) << c.room.width() << "x" << c.room.height();
        const QSize shown = bookSize(book, scale);
        if (c.scale > 1.0) {
            EXPECT_TRUE(shown.width() <= c.room.width() && shown.height() <= c.room.height());
        }
    }
    EXPECT_EQ(centred(QSize(100, 50), QSize(300, 70)), QRect(100, 10, 100, 50));
}

TEST(ZoomRules, AStartOpensAtAZoomTheScreenHasRoomFor)
{
    // First start: at most 70 % of the available height, never below 100 %.
    EXPECT_DOUBLE_EQ(firstStartScale(book, {1920, 1000}), 1.25);
    EXPECT_DOUBLE_EQ(firstStartScale(book, {1920, 1080}), 1.5);
    EXPECT_DOUBLE_EQ(firstStartScale(book, {3840, 2160}), 3.0);
    EXPECT_DOUBLE_EQ(firstStartScale(book, {800, 600}), 1.0);

    // A remembered zoom, with a menu bar and frame of 30 pixels.
    const QSize extra(0, 30);
    EXPECT_DOUBLE_EQ(scaleForScreen(2.0, book, extra, {1920, 1080}), 2.0);
    EXPECT_DOUBLE_EQ(scaleForScreen(3.0, book, extra, {1920, 1080}), 2.0);
    EXPECT_DOUBLE_EQ(scaleForScreen(1.6, book, extra, {1920, 1080}), 1.6);
    EXPECT_DOUBLE_EQ(scaleForScreen(2.0, book, extra, {800, 600}), 1.0);
}

TEST(ZoomRules, TheSettingHoldsWholePercentInTheBooksRange)
{
    const struct
    {
        const char* text;
        std::optional<double> scale;
    } cases[] = {
        {"150", 1.5},
        {" 175 ", 1.75},
        {"100", 1.0},
        {"300", 3.0},
        {"99", std::nullopt},
        {"301", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaleFromSetting(QString::fromLatin1(c.text)), c.scale) << c.text;
    EXPECT_EQ(settingFromScale(1.734), QStringLiteral("173"));
    EXPECT_EQ(settingFromScale(9.0), QStringLiteral("300"));
}

TEST(ZoomRules, TheWheelStepsOncePerNotchWhateverItsPieces)
{
    WheelSteps wheel;
    EXPECT_EQ(wheel.add(120), 1);
    EXPECT_EQ(wheel.add(60), 0);
    EXPECT_EQ(wheel.add(60), 1);
    EXPECT_EQ(wheel.add(-240), -2);
    EXPECT_EQ(wheel.add(-60), 0);
    EXPECT_EQ(wheel.add(120), 1); // the other way forgets the half notch
}

} // namespace
} // namespace rubai::zoom
