// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TitleStrip.h"
#include "widgets/Pointer.h"

#include "support/BookFixture.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace rubai {
namespace {

TitleStrip* stripOf(QWidget* window) { return window->findChild<TitleStrip*>(QString(), Qt::FindDirectChildrenOnly); }

TEST(TitleStrip, OnlyWindowsOfFixedSizeWithATitleBarWantOne)
{
    QDialog fixed;
    fixed.setFixedSize(300, 200);
    QDialog resizable;
    QDialog frameless(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    frameless.setFixedSize(300, 200);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Ошибка..."), QStringLiteral("Программа уже запущена"));
    QWidget tip(nullptr, Qt::ToolTip);
    tip.setFixedSize(100, 40);
    QLabel control(QStringLiteral("Следующее"), &fixed);
    control.setFixedSize(80, 20);
    QDialog laidOut;
    (new QVBoxLayout(&laidOut))->setSizeConstraint(QLayout::SetFixedSize);

    const struct
    {
        const char* name;
        const QWidget* window;
        bool wants;
    } cases[] = {
        {"fixed dialog", &fixed, true},
        {"resizable dialog", &resizable, false},
        {"frameless", &frameless, false},
        {"message box (fixes its size as it shows)", &box, true},
        {"tooltip", &tip, false},
        {"control inside a window", &control, false},
        {"layout of fixed size", &laidOut, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wantsTitleStrip(c.window), c.wants) << c.name;
}

TEST(TitleStrip, ADialogOfPlacedControlsMovesThemBelowAndGrowsByTheStrip)
{
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QStringLiteral("Закладки"));
    dialog.setFixedSize(228, 257);
    auto* button = new QPushButton(QStringLiteral("Перейти"), &dialog);
    button->setGeometry(8, 200, 80, 25);
    giveTitleStrip(&dialog);
    giveTitleStrip(&dialog); // the second time changes nothing

    TitleStrip* strip = stripOf(&dialog);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(dialog.findChildren<TitleStrip*>().size(), 1);
    const int h = strip->height();
    EXPECT_GT(h, 0);
    EXPECT_EQ(button->mapTo(&dialog, QPoint(0, 0)), QPoint(8, 200 + h));
    EXPECT_EQ(button->size(), QSize(80, 25));
    // Placed again later where the window places it, it stays below the strip.
    button->setGeometry(8, 0, 80, 25);
    EXPECT_EQ(button->mapTo(&dialog, QPoint(0, 0)), QPoint(8, h));
    EXPECT_EQ(dialog.minimumSize(), QSize(228, 257 + h));
    EXPECT_EQ(dialog.maximumSize(), QSize(228, 257 + h));
    EXPECT_EQ(strip->geometry(), QRect(0, 0, 228, h));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(strip->accessibleName(), QStringLiteral("Закладки"));
    // No minimise where the window has none; never maximise.
    EXPECT_TRUE(strip->minimiseButton().isEmpty());

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A drag that ends on the close button (the window moved under the pointer) closes nothing.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(40, h / 2));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->closeButton().center());
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->closeButton().center());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(TitleStrip, AMainWindowKeepsItsMenuAndItsMinimise)
{
    QMainWindow book(nullptr,
                     Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
    book.setWindowTitle(QStringLiteral("Tarvil Рубаи 2.4"));
    book.menuBar()->addMenu(QStringLiteral("Книга"));
    book.setCentralWidget(new QLabel(QStringLiteral("Рубаи")));
    book.setFixedSize(662, 500);
    giveTitleStrip(&book);
    TitleStrip* strip = stripOf(&book);
    ASSERT_NE(strip, nullptr);
    book.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&book));
    EXPECT_EQ(book.height(), 500 + strip->height());
    EXPECT_GE(book.menuBar()->geometry().top(), strip->height());
    EXPECT_FALSE(strip->minimiseButton().isEmpty());
    EXPECT_LT(strip->minimiseButton().right(), strip->closeButton().left());

    // A new title shows in the strip and is read from it.
    book.setWindowTitle(QStringLiteral("О программе"));
    EXPECT_EQ(strip->accessibleName(), QStringLiteral("О программе"));
}

TEST(TipPointer, ATipTakesThePointerOfTheControlUnderThePointer)
{
    handTipsThePointerUnderIt(*qApp);
    QWidget window;
    window.resize(300, 200);
    auto* next = new QLabel(QStringLiteral("Следующее"), &window);
    next->setGeometry(200, 160, 90, 30);
    next->setCursor(Qt::PointingHandCursor);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto enter = [](QWidget* widget) {
        QEnterEvent event(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), widget->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(widget, &event);
    };
    const auto tipShownNow = [] {
        auto tip = std::make_unique<QLabel>(QStringLiteral("Следующее"), nullptr, Qt::ToolTip);
        tip->show();
        return tip;
    };

    // Over the caption: its tooltip keeps the hand.
    enter(&window);
    enter(next);
    EXPECT_EQ(tipShownNow()->cursor().shape(), Qt::PointingHandCursor);
    // Back over the window around it: the arrow.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(next, &leave);
    EXPECT_EQ(tipShownNow()->cursor().shape(), Qt::ArrowCursor);
}

class ProgramWindows : public test::BookFixture
{
};

// The controls Tab stops at, in its order.
std::vector<QWidget*> tabStops(QWidget* window)
{
    std::vector<QWidget*> stops;
    for (QWidget* next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            stops.push_back(next);
    return stops;
}

// The program's own windows as they are: none of fixed size offers maximise (the desktop's
// title bar on X11 takes that from the flags), and each one's title bar of its own leaves all
// of its controls below the strip and inside the window.
TEST_F(ProgramWindows, FixedSizeWindowsOfferNoMaximiseAndTheirStripCoversNothing)
{
    test::installShippedModules(programFolder.path());
    startBook();
    std::vector<QWidget*> windows{book.get()};
    for (const char* form : {"frmLang", "frmFind", "frmBMarks", "per", "Dialog", "Dialog1", "font1"})
        windows.push_back(language.forms().touch(QLatin1String(form)));
    int fixed = 0;
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        const QString name = window->objectName();
        if (window->minimumSize() != window->maximumSize())
            continue; // the reader may resize it, and so maximise it
        ++fixed;
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint) << qPrintable(name);
        EXPECT_TRUE(wantsTitleStrip(window)) << qPrintable(name);

        const std::vector<QWidget*> tabsBefore = tabStops(window);
        std::map<const QWidget*, QRect> before;
        for (const QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            before[child] = child->geometry();
        const int height = window->height();
        giveTitleStrip(window);
        window->show();
        QCoreApplication::processEvents();
        const TitleStrip* strip = stripOf(window);
        ASSERT_NE(strip, nullptr) << qPrintable(name);
        const int h = strip->height();
        EXPECT_EQ(window->height(), height + h) << qPrintable(name);
        for (const auto& [child, was] : before) {
            if (child->isWindow() || child->isHidden())
                continue;
            const QByteArray what = (name + QLatin1Char(' ') + child->objectName()).toUtf8();
            // Placed controls keep their places below the strip, also as the window places them
            // again when it shows (some lie outside the window by design).
            const int top = child->mapTo(window, QPoint(0, 0)).y();
            if (window->layout())
                EXPECT_GE(top, h) << what.constData();
            else
                EXPECT_EQ(top, was.top() + h) << what.constData();
        }
        // Tab goes round as it did (the first showing may add a stop of its own, such as the
        // editor of a list made editable then).
        std::vector<QWidget*> tabsAfter;
        for (QWidget* stop : tabStops(window))
            if (std::find(tabsBefore.begin(), tabsBefore.end(), stop) != tabsBefore.end())
                tabsAfter.push_back(stop);
        EXPECT_EQ(tabsAfter, tabsBefore) << qPrintable(name);
        window->hide();
    }
    EXPECT_GE(fixed, 6); // the book and its dialogs of fixed size
}

} // namespace
} // namespace rubai
