// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/PopupMenu.h"
#include "support/BookFixture.h"
#include "widgets/Twips.h"

#include <QDialog>
#include <QFontInfo>
#include <QListWidget>

namespace rubai {
namespace {

// Drives the translators window through a started book, from its menu operation to the page
// numbers the reader then sees. Each test opens the window by the popup menu, finds its controls
// through the language's forms, and clicks or types in the list. Choosing a line moves the book
// behind at once, while the window stays up. The window exists only between an opening and the
// deletion that follows its close, so the tests look the dialog up anew instead of keeping a
// pointer to it.
const QString kPer = QStringLiteral("per");

class TranslatorsWindow : public test::StartedBook
{
protected:
    // As the context menu opens it: modal, over the book.
    void open() const { book->popupMenu().carryOut(Operation::Translators); }
    // Null before the first opening, and again once a closed dialog is deleted.
    QDialog* dialog() const { return qobject_cast<QDialog*>(language.forms().existing(kPer)); }
    QListWidget* list() const { return dialogControl<QListWidget>("per", "lstOgl"); }

    // Turns a line counted from 1 into a row and clicks its middle. The scroll comes first because
    // a row outside the viewport has its rectangle outside too, and the click would miss it.
    void clickLine(int line) const
    {
        const QModelIndex index = list()->model()->index(line - 1, 0);
        list()->scrollTo(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(index).center());
    }
    QString spread() const { return text("LblL") + QLatin1Char('/') + text("LblR"); }
};

TEST_F(TranslatorsWindow, BuiltAtItsFirstShowingModalWithNothingChosen)
{
    EXPECT_EQ(dialog(), nullptr);
    book->showSpreadHolding(1001);
    open();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(dialog()->isModal());
    EXPECT_EQ(platform.modalShows, 1);
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Translators"));
    EXPECT_EQ(dialog()->size(), QSize(twipsToPixels(3840), twipsToPixels(5760)));
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(spread(), QStringLiteral(" 1001/ 1002")); // opening moves nobody

    auto* heading = dialogControl<QLabel>("per", "Label1");
    EXPECT_EQ(heading->text(), QStringLiteral("Translations by these authors are used:")); // the English module's
    EXPECT_EQ(heading->geometry(), twipsRect(0, 0, 3855, 735));
    EXPECT_EQ(list()->geometry(), twipsRect(0, 840, 3855, 4905));
    EXPECT_TRUE(heading->font().italic());
    // Times New Roman, as laid out, is a serif of the same widths with Cyrillic letters.
    for (const QWidget* control : {static_cast<QWidget*>(heading), static_cast<QWidget*>(list())}) {
        // The font keeps the family that was asked for, and QFontInfo tells which installed one
        // stands in for it.
        EXPECT_EQ(control->font().family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(control->font().pointSize(), 12);
        EXPECT_TRUE(QFontInfo(control->font()).family().startsWith(QStringLiteral("Nimbus Roman")))
            << QFontInfo(control->font()).family().toStdString();
    }

    ASSERT_EQ(list()->count(), 47);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("1-2 -") + translator(1));
    EXPECT_EQ(list()->item(35)->text(), QStringLiteral("1349- ") + translator(36));
    EXPECT_EQ(list()->item(46)->text(), QStringLiteral("2081-2632 -") + translator(47));

    // Its own balloon tip, among those of the other windows made at start-up.
    const BalloonTip* tip = nullptr;
    for (const BalloonTip* window : tooltips.tipWindows())
        if (window->control() == list())
            tip = window;
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isBalloon());
    EXPECT_EQ(
        tip->tool().text,
        QStringLiteral("Tarvil - Рубаи\r\nChoose a translator,\r\nand click the line with the left mouse button..."));
    EXPECT_EQ(tip->tool().background, QColor(0, 0, 0x80));
    EXPECT_EQ(tip->tool().foreground, QColor(Qt::white));
    EXPECT_EQ(tip->tool().maxWidth, 400);
    EXPECT_EQ(tip->tool().initialDelayMs, 500);
    EXPECT_EQ(tip->tool().popDelayMs, 2000);
    EXPECT_FALSE(tip->tool().centred);
}

TEST_F(TranslatorsWindow, ChoosingALineShowsTheSpreadWhereItsTranslatorBegins)
{
    open();
    const struct
    {
        int line;
        const char* spread;
    } cases[] = {
        {8, " 89/ 90"},
        {28, " 841/ 842"},
        {29, " 841/ 842"},
        {36, " 1349/ 1350"},
        {37, " 1349/ 1350"},
        {1, " 1/ 2"},
        {47, " 2081/ 2082"},
    };
    for (const auto& c : cases) {
        book->showSpreadHolding(501);
        clickLine(c.line);
        EXPECT_EQ(spread(), QString::fromUtf8(c.spread)) << c.line;
        EXPECT_TRUE(dialog()->isVisible()) << c.line; // it stays open while the reader moves
    }
    EXPECT_EQ(text("Lp"), translator(47));
}

TEST_F(TranslatorsWindow, ArrowKeysMoveTheReaderAtEveryStep)
{
    book->showSpreadHolding(1001);
    open();
    ASSERT_TRUE(list()->hasFocus());
    const char* const down[] = {" 1", " 3", " 7", " 17", " 35", " 77", " 83", " 89"};
    for (const char* left : down) {
        QTest::keyClick(list(), Qt::Key_Down);
        EXPECT_EQ(text("LblL"), QString::fromUtf8(left));
    }
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 83"));
    QTest::keyClick(list(), Qt::Key_End);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 2081"));
}

TEST_F(TranslatorsWindow, ClosingTakesTheTipAwayAndTheNextOpeningStartsAfresh)
{
    open();
    clickLine(8);
    dialog()->close();
    // Closing only queues the deletion, and no event loop runs here to carry it out, so it is
    // forced before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(tooltips.tipWindows().empty());
    EXPECT_EQ(text("LblL"), QStringLiteral(" 89"));

    open();
    ASSERT_NE(dialog(), nullptr);
    // The line chosen before the close is not carried over, though the book stays where that
    // choice took it.
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Translators"));
}

} // namespace
} // namespace rubai
