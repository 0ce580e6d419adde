// SPDX-License-Identifier: GPL-3.0-or-later
// Built twice: for an ordinary screen and for one of two pixels to a point (Qt's scale factor,
// set by the test's main before the application starts). What is expected follows the
// screen the test finds.
#include "app/RegionFromPicture.h"
#include "app/SplashWindow.h"
#include "menu/PopupMenu.h"
#include "menu/SidebarMenu.h"
#include "support/BookFixture.h"
#include "widgets/Pointer.h"
#include "window/BookPicture.h"

#include <QFile>
#include <QResource>

namespace rubai {
namespace {

int screenDensity() { return qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1; }

qint64 area(const QRegion& region)
{
    qint64 points = 0;
    for (const QRect& r : region)
        points += static_cast<qint64>(r.width()) * r.height();
    return points;
}

// Whether this process has the file of the finer pictures mapped (each registered resource
// file is, whole).
bool finerPicturesMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/pictures@2x.rcc");
}

class ScreenDensity : public test::StartedBook
{
protected:
    const int density = screenDensity();
    BookPicture* picture() const { return control<BookPicture>("imgopenbook"); }
};

TEST_F(ScreenDensity, TheTestRunsOnTheScreenItWasBuiltFor)
{
#ifdef RUBAI_TEST_SCALE_FACTOR
    EXPECT_EQ(density, 2);
#else
    EXPECT_EQ(density, 1);
#endif
}

TEST_F(ScreenDensity, TheBookIsPaintedPixelForPixelFromThePictureOfTheScreensDensity)
{
    const QImage& drawn = picture()->picture();
    EXPECT_EQ(drawn.size(), QSize(658, 487) * density);
    EXPECT_EQ(drawn.devicePixelRatio(), density);
    EXPECT_EQ(drawn.deviceIndependentSize(), QSizeF(658, 487));
    // The window keeps its layout in points at any density.
    EXPECT_EQ(picture()->size(), QSize(665, 489));
    EXPECT_EQ(control("TxtLeft")->geometry(), QRect(48, 48, 269, 396));

    // The table in the top left corner, where nothing lies over the picture: the screen's
    // pixels are the picture's, not the ordinary picture stretched.
    const QImage shown = picture()->grab(QRect(0, 0, 40, 40)).toImage();
    ASSERT_EQ(shown.size(), QSize(40, 40) * density);
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differ += (shown.pixel(x, y) & 0xFFFFFFu) != (drawn.pixel(x, y) & 0xFFFFFFu) ? 1 : 0;
    EXPECT_EQ(differ, 0);
}

TEST_F(ScreenDensity, TheSplashIsTheClosedBookOfTheScreensDensityCutToTheSameShape)
{
    Tooltips tips;
    SplashWindow splash(tips, QString(), {});
    const QImage shown = splash.shownPicture();
    EXPECT_EQ(shown.size(), QSize(324, 465) * density);
    EXPECT_EQ(shown.devicePixelRatio(), density);
    EXPECT_EQ(splash.findChild<QWidget*>(QStringLiteral("pic"))->size(), QSize(324, 465));

    // The mask is in points and covers what the ordinary picture's covers, give or take a
    // point along the outline.
    const QRegion shape = RegionFromPicture(shown, qRgb(0, 0, 0));
    const QRegion ordinary =
        RegionFromPicture(onBlackGround(QImage(QStringLiteral(":/images/splash.png"))), qRgb(0, 0, 0));
    ASSERT_EQ(area(ordinary), 324 * 465 - 10446);
    const QRect bounds = shape.boundingRect();
    const QRect ordinaryBounds = ordinary.boundingRect();
    for (const auto& [edge, ordinaryEdge] : {std::pair{bounds.left(), ordinaryBounds.left()},
                                             {bounds.top(), ordinaryBounds.top()},
                                             {bounds.right(), ordinaryBounds.right()},
                                             {bounds.bottom(), ordinaryBounds.bottom()}})
        EXPECT_LE(std::abs(edge - ordinaryEdge), density == 1 ? 0 : 1);
    EXPECT_LE(area(shape.xored(ordinary)), density == 1 ? 0 : 600) << area(shape) << " " << area(ordinary);
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_TRUE(shape.contains(QPoint(162, 232)));
}

TEST_F(ScreenDensity, ThePointerIsTheHandOfTheScreensDensityWithItsHotSpotOnTheFingertip)
{
    const QCursor pointer = linkPointer();
    const QPixmap hand = pointer.pixmap();
    EXPECT_EQ(hand.size(), QSize(32, 32) * density);
    EXPECT_EQ(hand.devicePixelRatio(), density);
    EXPECT_EQ(pointer.hotSpot(), QPoint(10, 1));
    const QImage pixels = hand.toImage();
    EXPECT_GE(qAlpha(pixels.pixel(10 * density, 1 * density)), 240);
    EXPECT_EQ(qAlpha(pixels.pixel(10 * density, 1 * density - 1)), 0);
    // The captions that lead somewhere carry it.
    EXPECT_EQ(control("LblNext")->cursor().pixmap().devicePixelRatio(), density);
}

TEST_F(ScreenDensity, TheMenusCaptionStripIsPaintedAtTheScreensDensity)
{
    SidebarMenu* menu = book->popupMenu().MainPopup();
    const QImage strip = menu->DrawSidebar();
    const int length = static_cast<int>(std::nearbyint(menu->SidebarLength()));
    ASSERT_GT(length, 100);
    EXPECT_EQ(strip.devicePixelRatio(), density);
    EXPECT_EQ(strip.size(), QSize(18, length + 1) * density);
}

TEST_F(ScreenDensity, TheFinerPicturesAreOpenedOnlyOnAFinerScreen)
{
    ASSERT_TRUE(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/pictures@2x.rcc")));
    Tooltips tips;
    SplashWindow splash(tips, QString(), {});
    splash.show();
    (void)linkPointer();
    (void)picture()->grab();
    QCoreApplication::processEvents();

    const bool finer = density > 1;
    EXPECT_EQ(finerPicturesMapped(), finer);
    for (const char* twin : {":/images/openbook@2x.raw", ":/images/pointer@2x.raw", ":/images/splash@2x.png"})
        EXPECT_EQ(QResource(QLatin1String(twin)).isValid(), finer) << twin;
}

} // namespace
} // namespace rubai
