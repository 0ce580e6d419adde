// SPDX-License-Identifier: GPL-3.0-or-later
// The search and translators windows open beside the book they move, where the screen has
// room: the rule on its own, and the real windows on a wide offscreen screen.
#include "menu/PopupMenu.h"
#include "support/BookFixture.h"
#include "widgets/BesidePlacement.h"

#include <QScreen>

#include <functional>
#include <string>

namespace rubai {
namespace {

// The place as "(x, y)" or "nowhere", for the failure messages.
std::string shown(const std::optional<QPoint>& at)
{
    return at ? "(" + std::to_string(at->x()) + ", " + std::to_string(at->y()) + ")" : "nowhere";
}

// The window goes 8 pixels from the owner, level with its top, on the right if it fits there,
// otherwise on the left. An owner at x 10, 670 wide, ends at 680, so the window starts at 688. On
// the left it starts at the owner's x less 408: 600 gives 192.
TEST(BesideOwner, RightOfTheOwnerElseLeftElseNowhere)
{
    const QRect screen(0, 0, 1280, 800);
    const QSize window(400, 250);
    // The edge cases differ by one pixel. An owner 872 wide puts the window at 880, and 880 + 400
    // is exactly 1280; at 873 it would end at 1281 and is refused. Vertically the window is moved
    // to stay on the screen rather than refused: an owner at y 700 gives 800 - 250 = 550, and one
    // at -50 gives 0.
    const struct
    {
        const char* what;
        QRect owner;
        QSize window;
        QRect available;
        std::optional<QPoint> at;
    } cases[] = {
        {"room on the right", QRect(10, 20, 670, 540), window, screen, QPoint(688, 20)},
        {"right just fits", QRect(0, 0, 872, 540), window, screen, QPoint(880, 0)},
        {"one pixel short on the right, none on the left", QRect(0, 0, 873, 540), window, screen, std::nullopt},
        {"room on the left only", QRect(600, 20, 670, 540), window, screen, QPoint(192, 20)},
        {"left just fits", QRect(408, 0, 870, 540), window, screen, QPoint(0, 0)},
        {"no room on either side", QRect(300, 20, 670, 540), window, screen, std::nullopt},
        {"owner low on the screen: the window stays on it", QRect(10, 700, 670, 540), window, screen, QPoint(688, 550)},
        {"owner above the screen's top", QRect(10, -50, 670, 540), window, screen, QPoint(688, 0)},
        {"a screen to the right of another, under a panel",
         QRect(1300, 40, 670, 540),
         window,
         QRect(1280, 30, 1920, 1050),
         QPoint(1978, 40)},
        {"left of an owner on the second screen",
         QRect(2500, 40, 670, 540),
         window,
         QRect(1280, 30, 1920, 1050),
         QPoint(2092, 40)},
        {"window taller than the screen", QRect(10, 20, 670, 540), QSize(400, 801), screen, std::nullopt},
        {"window without a size", QRect(10, 20, 670, 540), QSize(), screen, std::nullopt},
    };
    // Both places are compared as text, so a failure prints coordinates or "nowhere".
    for (const auto& c : cases)
        EXPECT_EQ(shown(besideOwner(c.owner, c.window, c.available)), shown(c.at)) << c.what;
}

// Opens each window by a command a reader would use, one from the main menu and one from the
// context menu, then looks it up by its form name. The test checks the result for null before
// using it.
class BesideBook : public test::StartedBook
{
protected:
    QWidget* openSearch() const
    {
        menu("FindTx");
        return language.forms().existing(QStringLiteral("frmFind"));
    }
    QWidget* openTranslators() const
    {
        book->popupMenu().carryOut(Operation::Translators);
        return language.forms().existing(QStringLiteral("per"));
    }
};

TEST_F(BesideBook, SearchAndTranslatorsOpenBesideTheBookWhereTheScreenHasRoom)
{
    const QRect screen = book->screen()->availableGeometry();
    // The book positions and expected sides below depend on this size, so another screen stops the
    // test here.
    ASSERT_EQ(screen, QRect(0, 0, 1280, 800)); // the wide test screen
    // The frame's width is used because move() places the frame, not the client area inside it.
    const int bookWidth = book->frameGeometry().width();
    enum class Side { Right, Left, Over };
    // At the left the book has only 20 pixels beside it, so the windows must go right; at the
    // right it has 21 to spare, so they must go left. In the middle both sides have equal room,
    // and the translators list goes right because that side is tried first.
    const struct
    {
        const char* what;
        int bookLeft;
        Side search;
        Side translators;
    } cases[] = {
        {"book at the screen's left", 20, Side::Right, Side::Right},
        {"book at the screen's right", screen.right() - bookWidth - 20, Side::Left, Side::Left},
        // Either side has room for the narrow translators list, neither for the search window.
        {"book in the middle", (screen.width() - bookWidth) / 2, Side::Over, Side::Right},
    };
    for (const auto& c : cases) {
        book->move(c.bookLeft, 40);
        // The windows are opened through functions so that each opens only after the book has
        // moved, and after the window before it has closed.
        const std::pair<Side, std::function<QWidget*()>> windows[] = {
            {c.search, [this] { return openSearch(); }}, {c.translators, [this] { return openTranslators(); }}};
        for (const auto& [side, open] : windows) {
            QWidget* window = open();
            ASSERT_NE(window, nullptr);
            SCOPED_TRACE(std::string(c.what) + ", " + window->objectName().toStdString());
            ASSERT_TRUE(window->isVisible());
            EXPECT_EQ(window->parentWidget(), book.get()); // a transient child of the book
            const QRect placed = window->frameGeometry();
            const QRect bookFrame = book->frameGeometry();
            if (side == Side::Over) {
                EXPECT_TRUE(bookFrame.contains(placed.center())); // where it opened before: over the book
            } else {
                // Beside the book means no overlap, wholly on the screen and level with the book's
                // top.
                EXPECT_FALSE(placed.intersects(bookFrame));
                EXPECT_TRUE(screen.contains(placed));
                EXPECT_EQ(placed.top(), bookFrame.top());
                if (side == Side::Right)
                    EXPECT_GT(placed.left(), bookFrame.right());
                else
                    EXPECT_LT(placed.right(), bookFrame.left());
            }
            window->close();
            // Deferred deletions normally wait for the event loop. Running them here removes a
            // window that closing has marked for deletion before the next one opens, so the
            // pointer must not be used after this.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
} // namespace rubai
