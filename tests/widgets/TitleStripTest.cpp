// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TitleStrip.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace rubai {
namespace {

TitleStrip* stripOf(QWidget* window)
{
    return window->findChild<TitleStrip*>(QString(), Qt::FindDirectChildrenOnly);
}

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
    EXPECT_EQ(button->geometry(), QRect(8, 200 + h, 80, 25));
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
    QMainWindow book(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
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

} // namespace
} // namespace rubai
