// SPDX-License-Identifier: GPL-3.0-or-later
// The book drawn larger, on a screen of 1920 by 1080: zoom from the keys, the wheel and the
// menu, a window the reader resizes, maximises or fills the screen with, and the zoom kept
// across a restart.
#include "profile/ProfileFile.h"
#include "support/BookFixture.h"
#include "window/BookPicture.h"
#include "window/PageLabel.h"
#include "window/WindowZoom.h"

#include <QFile>
#include <QMenuBar>

namespace rubai {
namespace {

class ZoomWindowTest : public test::BookFixture
{
protected:
    void SetUp() override { restart(); }

    void restart()
    {
        book.reset();
        test::installShippedModules(programFolder.path());
        startBook();
        // The menu's keys reach the active window only.
        book->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(book.get()));
    }

    int percent() const { return qRound(book->zoom().scale() * 100); }
    QSize clientSize() const { return control("client")->size(); }
    QRect bookRect() const { return control("imgopenbook")->geometry(); }
    void ctrl(Qt::Key k) const { QTest::keyClick(book.get(), k, Qt::ControlModifier); }

    // The book's controls at a zoom: places and faces that many times the design's.
    void expectControlsAt(double scale) const
    {
        EXPECT_NEAR(control("TxtLeft")->geometry().left(), 48 * scale, 1);
        EXPECT_NEAR(control("TxtLeft")->width(), 269 * scale, 1);
        EXPECT_NEAR(control("LblExit")->geometry().left(), 616 * scale, 1);
        EXPECT_NEAR(control("LblL")->font().pointSizeF(), 14.25 * scale, 1e-6);
        EXPECT_NEAR(control<PageLabel>("TxtLeft")->shownFont().pointSizeF(), 14 * scale, 1e-6);
        EXPECT_EQ(control<PageLabel>("TxtLeft")->font().pointSizeF(), 14); // the reader's choice stays
        EXPECT_NEAR(control<BookPicture>("imgopenbook")->shownPicture().width(), 658 * scale, 1);
    }
};

TEST_F(ZoomWindowTest, TheFirstStartFitsTheScreenAndTheKeysStepTheZoom)
{
    // 70 % of 1080 pixels holds the book at 150 %, not at 175 %.
    EXPECT_EQ(percent(), 150);
    EXPECT_EQ(clientSize(), QSize(993, 731));
    expectControlsAt(1.5);

    const struct
    {
        Qt::Key key;
        int percent;
    } steps[] = {
        {Qt::Key_0, 100},
        {Qt::Key_Plus, 125},
        {Qt::Key_Equal, 150},
        {Qt::Key_Minus, 125},
        {Qt::Key_Minus, 100},
        {Qt::Key_Minus, 100},
    };
    for (const auto& s : steps) {
        ctrl(s.key);
        EXPECT_EQ(percent(), s.percent) << s.key;
        // The window follows the book, and Ctrl+0 gives the design size back exactly.
        const QSize sized(qRound(662 * s.percent / 100.0), qRound(487 * s.percent / 100.0));
        EXPECT_TRUE(QTest::qWaitFor([&] { return clientSize() == sized; }, 3000)) << clientSize().width();
        EXPECT_EQ(bookRect().topLeft(), QPoint(0, 0));
    }
    expectControlsAt(1.0);

    // The menu holds the same steps, in the module's words.
    menu("ZoomIn");
    EXPECT_EQ(percent(), 125);
    EXPECT_EQ(caption("ZoomIn"), QStringLiteral("Zoom in"));
    EXPECT_EQ(control<QMenu>("Zoom")->title(), QStringLiteral("Zoom"));
}

TEST_F(ZoomWindowTest, CtrlWithTheWheelZoomsAndTurnsNoPage)
{
    ctrl(Qt::Key_0);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(percent(), 125);
    wheel(-240, Qt::ControlModifier);
    EXPECT_EQ(percent(), 100);
    EXPECT_EQ(book->currentPage(), 1);
    wheel(-120); // without Ctrl the wheel still pages
    EXPECT_EQ(book->currentPage(), 3);
    EXPECT_EQ(percent(), 100);
}

TEST_F(ZoomWindowTest, AResizedOrMaximisedWindowFitsTheBookCentredOnItsGround)
{
    ctrl(Qt::Key_0);
    book->resize(1400, 800);
    EXPECT_TRUE(QTest::qWaitFor([&] { return book->width() == 1400; }, 3000));
    // The height decides: the book as tall as the room, centred across it.
    const QSize room = clientSize();
    EXPECT_EQ(bookRect().height() >= room.height() - 2 && bookRect().height() <= room.height() + 3, true)
        << bookRect().height() << " in " << room.height();
    EXPECT_NEAR(bookRect().center().x(), room.width() / 2, 3);
    const double fitted = book->zoom().scale();
    EXPECT_NEAR(fitted, room.height() / 487.0, 0.01);
    expectControlsAt(fitted);
    EXPECT_EQ(control("client")->palette().color(QPalette::Window), bookGround());

    // Never smaller than the book at 100 %.
    EXPECT_EQ(book->minimumSize().width(), 662);

    book->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return book->isMaximized(); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return book->zoom().scale() > fitted; }, 3000));
    // The picture box reaches a little below the book it shows, as at 100 %.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return bookRect().top() + qRound(487 * book->zoom().scale()) <= clientSize().height(); }, 3000));
    EXPECT_LE(bookRect().right(), clientSize().width() + 4);
    // A step in a maximised window leaves the window as it is.
    const QSize maximised = book->size();
    ctrl(Qt::Key_Minus);
    EXPECT_EQ(book->size(), maximised);
    EXPECT_LT(book->zoom().scale(), fitted + 1);
}

TEST_F(ZoomWindowTest, FullScreenFillsTheScreenAndEscOnlyLeavesIt)
{
    ctrl(Qt::Key_0);
    QTest::keyClick(book.get(), Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return book->isFullScreen(); }, 3000));
    EXPECT_FALSE(book->menuBar()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return clientSize() == QSize(1920, 1080); }, 3000));
    EXPECT_NEAR(book->zoom().scale(), 1080 / 487.0, 0.01);
    EXPECT_EQ(bookRect().top(), 0);
    EXPECT_NEAR(bookRect().left(), (1920 - 662 * book->zoom().scale()) / 2, 2);
    // The keys of the hidden menu still work.
    ctrl(Qt::Key_Minus);
    EXPECT_EQ(percent(), 200);

    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !book->isFullScreen(); }, 3000));
    EXPECT_FALSE(book->isMinimized());
    EXPECT_TRUE(book->menuBar()->isVisible());
    // Outside full screen Esc is what it always was.
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return book->isMinimized(); }, 3000));
}

TEST_F(ZoomWindowTest, TheZoomIsRememberedAndTheFileKeepsWhatItDoesNotKnow)
{
    const ProfileFile settings(settingsPath());
    ASSERT_TRUE(settings.write(QStringLiteral("Elsewhere"), QStringLiteral("Kept"), QStringLiteral("yes")));
    ctrl(Qt::Key_Plus);
    ctrl(Qt::Key_Plus);
    EXPECT_EQ(percent(), 200);
    restart();
    EXPECT_EQ(percent(), 200);
    expectControlsAt(2.0);
    EXPECT_EQ(settings.read(QStringLiteral("Elsewhere"), QStringLiteral("Kept"), QString(), 255),
              QStringLiteral("yes"));

    // A zoom the screen has no room for opens at the largest step that fits; one that is no zoom
    // at all opens as a first start does.
    ASSERT_TRUE(settings.write(QStringLiteral("View"), QStringLiteral("Zoom"), QStringLiteral("300")));
    restart();
    EXPECT_EQ(percent(), 200);
    ASSERT_TRUE(settings.write(QStringLiteral("View"), QStringLiteral("Zoom"), QStringLiteral("much")));
    restart();
    EXPECT_EQ(percent(), 150);
}

} // namespace
} // namespace rubai
