// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProductIdentity.h"
#include "support/BookFixture.h"

#include <QFile>

namespace rubai {
namespace {

// Drives a started book through its buttons, keys, wheel, menu and contents list, then reads back
// the current page, the captions and what is visible. A spread is named by its odd left page n and
// also holds n + 1, so moves go in steps of two, from 1 to 2631. The current page and the drawn
// labels are separate state: several tests move one without the other and check which of them the
// next action goes by. The tests count on the book opening at spread 1.
class OpenBookTest : public test::StartedBook
{
};

TEST_F(OpenBookTest, OpensOnTheFirstSpread)
{
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Tarvil Рубаи 2.4"));
    EXPECT_EQ(book->currentPage(), 1);
    // One past the last rubai: the contents list below has 2632 rows.
    EXPECT_EQ(book->eofId(), 2633);
    EXPECT_FALSE(shown("LblBack"));
    EXPECT_TRUE(shown("LblNext"));
    EXPECT_EQ(text("LblNext"), QStringLiteral("Next")); // the English module's word for the edition's

    EXPECT_EQ(text("LblL"), QStringLiteral(" 1"));
    EXPECT_EQ(text("LblR"), QStringLiteral(" 2"));
    EXPECT_EQ(text("Lp"), translator(1));
    EXPECT_EQ(text("rp"), translator(1));
    EXPECT_FALSE(shown("lblOk"));
    EXPECT_FALSE(shown("lstOgl"));
    EXPECT_FALSE(control<QAction>("Back")->isVisible());
    EXPECT_FALSE(control<QAction>("BMGo")->isVisible());
    EXPECT_FALSE(control<QAction>("BMDel")->isVisible());

    // The page text keeps the stored line ends, while the label's own text has the carriage
    // returns taken out.
    const QString first = *store.StoreText(1);
    EXPECT_EQ(book->leftPageText(), first);
    EXPECT_FALSE(text("TxtLeft").contains(QLatin1Char('\r')));

    ASSERT_EQ(control<QListView>("lstOgl")->model()->rowCount(), 2632);
    // Each row of the contents: the rubai's number and its first line.
    EXPECT_EQ(contentsEntryAt(0), QStringLiteral("1  ") + first.section(QStringLiteral("\r\n"), 0, 0));
}

TEST_F(OpenBookTest, PreviousAndNextWalkTheBookAndStopAtItsEnds)
{
    click("LblNext");
    EXPECT_EQ(book->currentPage(), 3);
    EXPECT_TRUE(shown("LblBack"));
    click("LblBack");
    EXPECT_EQ(book->currentPage(), 1);
    EXPECT_FALSE(shown("LblBack")); // Previous from spread 3 hides it again

    key(Qt::Key_Left); // nothing before spread 1
    EXPECT_EQ(book->currentPage(), 1);
    key(Qt::Key_Right);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 3"));

    // One step before the end: 2629 + 2 = 2631, and a further step would reach 2633, which is
    // eofId.
    pick(2629);
    click("LblNext");
    EXPECT_EQ(book->currentPage(), 2631);
    EXPECT_FALSE(shown("LblNext"));
    EXPECT_EQ(text("LblL"), QStringLiteral(" 2631"));
    EXPECT_EQ(text("LblR"), QStringLiteral(" 2632"));
    // Hiding Next does not stop the keyboard or the wheel, so both have to respect the end
    // themselves.
    key(Qt::Key_Right);
    wheel(-120);
    EXPECT_EQ(book->currentPage(), 2631);

    pick(1); // straight back to the start shows Next again
    EXPECT_TRUE(shown("LblNext"));
    EXPECT_FALSE(shown("LblBack"));
}

TEST_F(OpenBookTest, TranslatorNamesFollowTheSpread)
{
    // Each row is a rubai to pick and the translators expected on the left and right pages of its
    // spread. They sit where the name changes: 17 opens 17 and 18, with translator 3 on the left
    // and 4 on the right, while 1658 is itself a right page and opens 1657.
    const struct
    {
        int rubai;
        int left;
        int right;
    } cases[] = {{17, 3, 4},
                 {19, 4, 4},
                 {621, 9, 10},
                 {625, 10, 11},
                 {629, 11, 12},
                 {1307, 30, 31},
                 {1309, 32, 32},
                 {1658, 41, 42},
                 {1659, 42, 42},
                 {2632, 47, 47}};
    for (const auto& c : cases) {
        pick(c.rubai);
        EXPECT_EQ(text("Lp"), translator(c.left)) << c.rubai;
        EXPECT_EQ(text("rp"), translator(c.right)) << c.rubai;
    }
}

TEST_F(OpenBookTest, ContentsListGoesToTheSpreadHoldingThePick)
{
    // An even pick opens the spread one below it, so 2632 gives 2631, and an odd pick opens its
    // own. The first element spells out std::pair because the list's type is deduced from it.
    for (const auto& [rubai, spread] : {std::pair{2, 1}, {3, 3}, {2632, 2631}}) {
        pick(rubai);
        EXPECT_EQ(book->currentPage(), spread) << rubai;
        EXPECT_FALSE(shown("lstOgl"));
    }
    menu("OGL"); // shown again, the last pick still selected
    auto* list = control<QListView>("lstOgl");
    EXPECT_TRUE(list->isVisible());
    // This is a row counted from zero, so it stands for rubai 2632; that it equals the spread's
    // number is chance.
    EXPECT_EQ(selectedContentsRow(), 2631);

    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(OpenBookTest, EnterWithNothingSelectedKeepsTheListOpen)
{
    menu("OGL");
    auto* list = control<QListView>("lstOgl");
    // Clearing the selection leaves the view's current index alone; Enter must then neither move
    // the book nor close the list.
    list->clearSelection();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(book->currentPage(), 1);
}

TEST_F(OpenBookTest, ClicksOnThePageOrMovesPutTheListAway)
{
    menu("OGL");
    // A click on the page puts the list away without any move; the second half does the same
    // through a page turn.
    click("TxtRight");
    EXPECT_FALSE(shown("lstOgl"));
    menu("OGL");
    click("LblNext");
    EXPECT_FALSE(shown("lstOgl"));
}

TEST_F(OpenBookTest, WheelNotchesSetTheDirectionAndEveryEventMovesOneSpread)
{
    wheel(-120, Qt::ControlModifier); // no direction yet: the same spread again
    EXPECT_EQ(book->currentPage(), 1);
    wheel(-120);
    EXPECT_EQ(book->currentPage(), 3);
    wheel(120, Qt::ShiftModifier); // a held key repeats the last direction
    EXPECT_EQ(book->currentPage(), 5);
    wheel(-480); // not a notch: one spread, not four
    EXPECT_EQ(book->currentPage(), 7);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 7"));
    // With no key held, 240 turns the direction round: repeating the last one would have gone on
    // to 9. The size still counts for nothing beyond that, so the book goes back one spread, from
    // 7 to 5.
    wheel(240);
    EXPECT_EQ(book->currentPage(), 5);
}

TEST_F(OpenBookTest, OnlyVerticalWheelMovementTurnsPages)
{
    // The lookup goes by screen position, and the test stops here if another widget lies at that
    // point, since the later checks would then prove nothing about the page.
    ASSERT_EQ(QApplication::widgetAt(book->mapToGlobal(QPoint(book->width() / 4, book->height() / 3))),
              control("TxtLeft")); // the events below land on the page, not on the window
    wheel(-120);
    EXPECT_EQ(book->currentPage(), 3);
    // The notch before left the direction forward, so a tilt or phase event that merely repeated
    // it would carry the book past 3.
    wheelEvent(QPoint(120, 0));                                // tilted right
    wheelEvent(QPoint(-120, 0));                               // tilted left
    wheelEvent(QPoint(0, 0), Qt::NoModifier, Qt::ScrollBegin); // a touchpad's phase events
    wheelEvent(QPoint(0, 0), Qt::NoModifier, Qt::ScrollEnd);
    EXPECT_EQ(book->currentPage(), 3);
    // Qt reports a turn with Alt held as horizontal; Alt is no held key, so the notch counts.
    wheelEvent(QPoint(120, 0), Qt::AltModifier);
    EXPECT_EQ(book->currentPage(), 1);
    // A movement of 8 is too small to set a direction and repeats the last one. Here that is back,
    // from the Alt notch, and spread 1 has nothing before it; after the next forward notch the
    // same event goes on from 3 to 5.
    wheelEvent(QPoint(0, -8), Qt::NoModifier, Qt::ScrollUpdate); // a touchpad's movement
    EXPECT_EQ(book->currentPage(), 1);
    wheel(-120);
    wheelEvent(QPoint(0, -8), Qt::NoModifier, Qt::ScrollUpdate);
    EXPECT_EQ(book->currentPage(), 5);
}

TEST_F(OpenBookTest, AboutViewHoldsTheSpreadButTheWheelStillMovesIt)
{
    click("LblNext");
    menu("About");
    EXPECT_TRUE(shown("lblOk"));
    EXPECT_FALSE(shown("TxtLeft"));
    EXPECT_FALSE(shown("LblNext"));
    EXPECT_TRUE(control<QAction>("Back")->isVisible());
    EXPECT_FALSE(control<QAction>("OGL")->isVisible());
    EXPECT_EQ(text("lblOk"), QStringLiteral("OK"));
    EXPECT_EQ(text("lblVersion"), QStringLiteral("Version: 2.4"));
    // The English module says the edition's credits in English.
    EXPECT_EQ(text("lblabou"),
              QStringLiteral("Program - L. Verestov, design - M. Sizokrylova, text of the edition - P. Toloknin"));

    // Asking for the spread to be drawn while the About view is up must not let the arrow keys
    // work again: the page stays at 3.
    book->ShowSpread();
    key(Qt::Key_Right);
    EXPECT_EQ(book->currentPage(), 3);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 3"));
    wheel(-120);
    EXPECT_EQ(book->currentPage(), 5);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 3")); // not redrawn

    // Leaving the view draws the spread from the current page, so the wheel's move to 5 shows now.
    click("lblOk");
    EXPECT_EQ(book->windowTitle(), QStringLiteral("Tarvil Рубаи 2.4"));
    EXPECT_EQ(text("LblL"), QStringLiteral(" 5"));
    EXPECT_FALSE(shown("lblOk"));
}

TEST_F(OpenBookTest, MovedPageWithStaleLabelsKeepsItsBounds)
{
    // A draw can move CurrentPage to the last spread while spread 1 is on screen.
    book->setCurrentPage(2631);
    // Three ways forward, each held by the current page and not by the spread on screen: 2631 + 2
    // would be eofId.
    click("LblNext");
    key(Qt::Key_Right);
    wheel(-120);
    EXPECT_EQ(book->currentPage(), 2631);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 1"));
    click("LblNext"); // still on screen from spread 1
    // Back also counts from the current page, 2631 - 2 = 2629, and its draw brings the labels
    // level with the page again.
    click("LblBack");
    EXPECT_EQ(book->currentPage(), 2629);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 2629"));
}

TEST_F(OpenBookTest, AboutLinksGoThroughTheDesktop)
{
    menu("About");
    click("lblWeb");
    click("lblMail");
    // The test platform records what it is asked to open; the count is asserted first because the
    // lines below index into the list.
    ASSERT_EQ(platform.opened.size(), 2);
    EXPECT_EQ(platform.opened[0], projectWebAddress());
    EXPECT_TRUE(platform.opened[1].startsWith(QStringLiteral("mailto:")));
    EXPECT_TRUE(platform.opened[1].endsWith(QStringLiteral("&Subject=Tarvil%20(Программа%202.4.72)")));

    // The separate program is offered only when it is there.
    QFile program(workingFolder.filePath(QStringLiteral("lang.exe")));
    // An empty file will do, as its presence is what enables the item. It must exist before
    // ApplyLanguage, which looks again and renews the item's state.
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    language.ApplyLanguage();
    menu("lang");
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].program, workingFolder.path() + QStringLiteral("/lang.exe"));
}

TEST_F(OpenBookTest, ClaspExitItemAndClosingAllEndTheProgram)
{
    click("LblExit");
    EXPECT_EQ(platform.endRequests, 1);
    menu("Xit");
    EXPECT_EQ(platform.endRequests, 2);
    // The earlier requests were just counted and left the window standing, so closing it can still
    // add the third.
    book->close();
    EXPECT_EQ(platform.endRequests, 3);
}

TEST_F(OpenBookTest, EscMinimisesAndTheWindowDoesNotShrinkPastTheBook)
{
    book->resize(300, 200);
    // The bounds are the size of the book's picture; the window may be taller because the menu bar
    // sits above it.
    EXPECT_GE(book->width(), 662);
    EXPECT_GE(book->height(), 487);
    key(Qt::Key_Escape);
    EXPECT_TRUE(book->isMinimized());
}

TEST_F(OpenBookTest, LabelsShowLineBreaksWhileTheStoreKeepsItsBytes)
{
    pick(1741);
    // This local hides the fixture's shown() for the rest of the test.
    const QString shown = text("TxtRight");
    EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
    EXPECT_EQ(book->rightPageText(), *store.StoreText(1742));
    EXPECT_EQ(book->leftPageText(), *store.StoreText(1741));
    EXPECT_FALSE(text("TxtLeft").contains(QLatin1Char('\r')));
    // The text ends in a lone carriage return after two full line ends, so a label that replaced
    // just the CR LF pairs would still hold one.
    EXPECT_TRUE(store.StoreText(1741)->endsWith(QStringLiteral("\r\n\r\n\r")));
}

} // namespace
} // namespace rubai
