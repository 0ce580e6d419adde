// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FindDialog.h"

#include "book/RubaiStore.h"
#include "lang/AppContext.h"
#include "output/TextLayouts.h"
#include "support/FakeReader.h"
#include "support/ScriptedPlatform.h"
#include "support/TempFiles.h"
#include "widgets/NumberedRows.h"
#include "widgets/TextFace.h"
#include "widgets/Tooltips.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace rubai {
namespace {

// Runs the find dialog through its own widgets: a test types a query, presses buttons and
// double-clicks rows, then compares what the dialog shows with the shipped book text. The fixture
// registers the dialog as a form and opens it before each test body, so a test begins with an
// empty dialog on screen. Results are read back from the list's model, the count label and the
// transcript. What the dialog asks of the outside, such as messages, save requests and spreads to
// show, is read from the scripted platform and the fake reader.
const QString kFrmFind = QStringLiteral("frmFind");

class FindWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTextFace();
        // The form has to be registered before open(), which asks for it by name. The factory runs
        // again for a later opening, so it reads the fixture's context at that time.
        language->forms().addForm(kFrmFind, [this] { return new FindDialog(context, nullptr); });
        open();
    }
    // Runs before the fixture's members are destroyed, so the dialog goes while the context and
    // store it was given still exist. After a test that closed the dialog for good the QPointer is
    // null, and deleting null does nothing.
    void TearDown() override { delete dialog.data(); }

    // Touched hidden first, then shown modal as the context menu shows it: the dialog takes
    // the focus and the Enter key as it does for the reader.
    void open()
    {
        dialog = language->forms().touchAs<FindDialog>(kFrmFind);
        ASSERT_NE(dialog, nullptr);
        platform.showModal(dialog);
    }

    template <typename T = QWidget> T* control(const char* name) const
    {
        // The search goes down the whole tree, so controls inside the frame are found too. Both
        // type and object name must match; a miss is recorded with its name and null is returned.
        T* found = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QListView* list() const { return control<QListView>("lstFound"); }
    int rows() const { return list()->model()->rowCount(); }
    QString row(int at) const { return list()->model()->index(at, 0).data().toString(); }
    QString count() const { return control<QLabel>("lblStat")->text(); }
    bool canSave() const { return control<QPushButton>("cmds")->isEnabled(); }

    // The case box is set on each call, so a case-sensitive search does not carry over into the
    // next one: a plain search(query) clears it again.
    void search(const QString& query, bool matchCase = false) const
    {
        control<QLineEdit>("txtFind")->setText(query);
        control<QCheckBox>("chkReg")->setChecked(matchCase);
        QTest::mouseClick(control<QPushButton>("cmdFind"), Qt::LeftButton);
    }

    void doubleClickRow(int at) const
    {
        const QModelIndex index = list()->model()->index(at, 0);
        // visualRect() is in viewport coordinates, so a row out of view, such as 2632, would give
        // a point outside the viewport. Scrolling must come first.
        list()->scrollTo(index);
        doubleClick(list()->visualRect(index).center());
    }
    // As the desktop delivers a double click: the first click, then the second press as a
    // double click. (QTest's own double click is that second half alone.)
    void doubleClick(QPoint at) const
    {
        QWidget* viewport = list()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        // Ends the second press, so that the view does not enter the next double click with the
        // button still held.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }

    QTemporaryDir folder;
    test::ScriptedPlatform platform;
    const RubaiStore store;
    Tooltips tooltips;
    test::FakeReader reader;
    test::ShippedLanguage language;
    // Members are initialised in the order they are declared, and the context is built from those
    // above it. It must stay below them.
    AppContext context{folder.path(), folder.path(), store, platform, tooltips, language, &reader};
    QPointer<FindDialog> dialog;
};

TEST_F(FindWindow, LoadsEmptyWithItsCaptionsTipAndLayout)
{
    EXPECT_EQ(dialog->objectName(), kFrmFind);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(count(), QStringLiteral("0"));
    EXPECT_FALSE(canSave());
    EXPECT_FALSE(control<QCheckBox>("chkReg")->isChecked());
    // Return in a line edit presses a dialog's default button, which is what the Enter test relies
    // on.
    EXPECT_TRUE(control<QPushButton>("cmdFind")->isDefault());
    EXPECT_EQ(language.passes, 1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Поиск"));
    EXPECT_EQ(control<QPushButton>("cmds")->text(), QStringLiteral("Сохранить"));
    EXPECT_EQ(list()->font().family(), textFaceName());
    EXPECT_EQ(list()->font().pointSize(), 12);
    EXPECT_TRUE(list()->font().bold());

    ASSERT_NE(tooltips.current(), nullptr);
    EXPECT_EQ(tooltips.current()->control(), list());
    EXPECT_EQ(tooltips.current()->tool().text,
              QStringLiteral("Tarvil - Рубаи\r\nВведите слово или фразу для поиска,\r\nи нажмите <Найти>..."));
    EXPECT_EQ(tooltips.current()->tool().maxWidth, 400);

    const struct
    {
        const char* name;
        QRect place;
    } places[] = {
        {"txtFind", twipsRect(180, 150, 5595, 345)},
        {"lstFound", twipsRect(180, 630, 5595, 1845)},
        {"frStat", twipsRect(180, 2610, 5625, 465)},
        {"lblFnd", twipsRect(75, 150, 855, 270)},
        {"lblStat", twipsRect(1080, 180, 765, 180)},
        {"chkReg", twipsRect(3435, 180, 2070, 225)},
        {"cmds", twipsRect(1883, 3120, 2145, 405)},
    };
    // Geometry is relative to the parent: lblStat sits in frStat, so its 1080 twips count from the
    // frame's left edge, not the dialog's.
    for (const auto& p : places)
        EXPECT_EQ(control(p.name)->geometry(), p.place) << p.name;
    // The outer buttons may grow to their captions, towards the middle one, never over it.
    const QRect find = control("cmdFind")->geometry();
    const QRect cancel = control("cmdCancel")->geometry();
    // Only the outer edge is fixed. The middle button spans 1883 to 4028 twips, so Find, 240 to
    // 1185 at its least, has 698 twips to grow in, and Cancel, starting at 4800, has 772.
    EXPECT_EQ(find.topLeft(), twipsRect(240, 3120, 945, 405).topLeft());
    EXPECT_GE(find.width(), twipsToPixels(945));
    EXPECT_LT(find.right(), control("cmds")->geometry().left());
    EXPECT_EQ(cancel.topRight(), twipsRect(4800, 3120, 945, 405).topRight());
    EXPECT_GE(cancel.width(), twipsToPixels(945));
    EXPECT_GT(cancel.left(), control("cmds")->geometry().right());
    EXPECT_EQ(control("lblStat")->parentWidget(), control("frStat"));
    EXPECT_EQ(dialog->size(), twipsRect(0, 0, 5925, 3570).size());
}

TEST_F(FindWindow, EnterInTheQueryBoxRunsTheSearch)
{
    ASSERT_EQ(QApplication::focusWidget(), control("txtFind"));
    // The letter travels as the event's text, which is what the line edit inserts, so the key
    // itself can stay unknown.
    for (const QChar letter : QStringLiteral("ГОНЧАР"))
        QTest::sendKeyEvent(
            QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(letter), Qt::NoModifier);
    ASSERT_EQ(control<QLineEdit>("txtFind")->text(), QStringLiteral("ГОНЧАР"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(count(), QStringLiteral("154"));
    EXPECT_EQ(rows(), 154);
    // Return must start the search without also accepting and closing the dialog.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FindWindow, TabGoesRoundInTheDialogsOrder)
{
    search(QStringLiteral("кувшин")); // the save button takes part once it is enabled
    control("txtFind")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    // Six Tabs pass through six controls and come back to the start, so the list has seven names
    // with txtFind at both ends.
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order,
              QStringList({QStringLiteral("txtFind"),
                           QStringLiteral("cmdFind"),
                           QStringLiteral("lstFound"),
                           QStringLiteral("cmdCancel"),
                           QStringLiteral("chkReg"),
                           QStringLiteral("cmds"),
                           QStringLiteral("txtFind")}));
}

TEST_F(FindWindow, DoubleClickOnAHitShowsItsSpreadAndTheDialogStaysOpen)
{
    // A lone space gives 2632 hits with rubai n in row n - 1, which lets the loop below pick a row
    // by its number.
    search(QStringLiteral(" "));
    ASSERT_EQ(rows(), 2632);
    EXPECT_EQ(count(), QStringLiteral("2632"));
    // A spread goes by its odd, left-hand number: 8 stands beside 7 and 2632 beside 2631, while 1
    // opens its own.
    const struct
    {
        int rubai;
        PageNumber spread;
    } cases[] = {{8, 7}, {2632, 2631}, {1, 1}};
    for (const auto& c : cases) {
        doubleClickRow(c.rubai - 1);
        ASSERT_FALSE(reader.shownSpreads.empty()) << c.rubai;
        EXPECT_EQ(reader.shownSpreads.back(), c.spread) << c.rubai;
        EXPECT_EQ(reader.page, c.spread);
        EXPECT_TRUE(dialog->isVisible());
    }
    // One showing for each double click: the single click that comes first must not open the
    // spread as well.
    EXPECT_EQ(reader.shownSpreads.size(), std::size(cases));
    // The spread holds two rubai: the book is told which one the hit was.
    EXPECT_EQ(reader.marked, (std::vector<int>{8, 2632, 1}));
}

TEST_F(FindWindow, DoubleClickBelowTheLastHitDoesNothing)
{
    search(QStringLiteral("Постой"));
    ASSERT_EQ(rows(), 1);
    list()->clearSelection();
    // Five pixels above the viewport's bottom edge lies under the only row, which is why the row
    // count is asserted first.
    doubleClick(QPoint(10, list()->viewport()->height() - 5));
    EXPECT_TRUE(reader.shownSpreads.empty());
}

TEST_F(FindWindow, AHitRowShowsItsNumberAndTheLineThatHoldsTheMatch)
{
    // Rubai 220 opens with a short line; the query stands in its second line.
    search(QStringLiteral("ЗАЧЕМ ТЫ МНЕШЬ"));
    ASSERT_EQ(rows(), 1);
    const QModelIndex first = list()->model()->index(0, 0);
    EXPECT_EQ(first.data(RowNumberRole).toInt(), 220);
    const QString line = first.data(RowLineRole).toString();
    EXPECT_EQ(line, store.StoreText(220)->split(QStringLiteral("\r\n")).at(1));
    const qsizetype at = first.data(RowMatchAtRole).toLongLong();
    // The match position counts from the start of the row's line, not of the whole rubai. The
    // capitals and the plain Е of the query still find "мнёшь", and the marked text is the book's
    // own spelling.
    EXPECT_EQ(line.mid(at, first.data(RowMatchLengthRole).toLongLong()), QStringLiteral("Зачем ты мнёшь"));
    EXPECT_EQ(row(0), QStringLiteral("220  ") + line);
    // The transcript keeps every hit's whole text, as before.
    EXPECT_TRUE(dialog->transcript().startsWith(*store.StoreText(220)));
}

TEST_F(FindWindow, SavingStaysPossibleAfterASearchWithoutHits)
{
    search(QStringLiteral("кувшин"));
    EXPECT_TRUE(canSave());
    search(QStringLiteral("xyz"));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(count(), QStringLiteral("0"));
    EXPECT_TRUE(canSave());

    // Saving then writes that search's transcript: the summary alone.
    platform.saveAnswers.push_back(folder.filePath(QStringLiteral("hits")));
    QTest::mouseClick(control<QPushButton>("cmds"), Qt::LeftButton);
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    // The chosen name had no extension, and the file is expected as hits.txt.
    EXPECT_EQ(test::readBytes(folder.filePath(QStringLiteral("hits.txt"))),
              transcriptFileText(QStringLiteral(" Результат поиска: - xyz - Найдено совпадений: 0")).toUtf8());
}

TEST_F(FindWindow, EmptyQueryIsRefusedAndLeavesSavingAsItWas)
{
    search(QString());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Нечего искать!")); // the Russian module's
    EXPECT_EQ(platform.messages[0].title, QString()) << "the application's title";
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
    EXPECT_FALSE(canSave());

    search(QStringLiteral("Вино"), true);
    search(QString());
    EXPECT_EQ(platform.messages.size(), 2u);
    // The refusal still clears the earlier hits, count and transcript; only the save button keeps
    // its state.
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(count(), QStringLiteral("0"));
    EXPECT_TRUE(dialog->transcript().isEmpty());
    EXPECT_TRUE(canSave());
}

TEST_F(FindWindow, ASecondSearchReplacesTheFirst)
{
    search(QStringLiteral("Вино"), true);
    ASSERT_EQ(count(), QStringLiteral("237"));
    // The two spellings give 237 and 303 hits, which shows that the case box counts: without it
    // both searches would find the same.
    search(QStringLiteral("вино"), true);
    EXPECT_EQ(count(), QStringLiteral("303"));
    EXPECT_EQ(rows(), 303);
    EXPECT_EQ(list()->model()->index(0, 0).data(RowNumberRole).toInt(), 9);
    EXPECT_TRUE(list()->model()->index(0, 0).data(RowLineRole).toString().contains(QStringLiteral("вино")));
    // A single summary line shows that the transcript was started anew and not added to.
    EXPECT_EQ(dialog->transcript().count(QStringLiteral(" Результат поиска: ")), 1);
    EXPECT_TRUE(dialog->transcript().startsWith(*store.StoreText(9)));
    EXPECT_TRUE(dialog->transcript().endsWith(QStringLiteral(" Результат поиска: - вино - Найдено совпадений: 303")));
}

TEST_F(FindWindow, CancelUnloadsAndTheNextOpeningStartsAfresh)
{
    search(QStringLiteral("кувшин"));
    ASSERT_TRUE(canSave());
    QTest::mouseClick(control<QPushButton>("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // Closing hides the dialog at once but its deletion is only posted. No event loop is running
    // here to carry it out, so the test delivers it by hand before looking at the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(tooltips.tipWindows().empty());
    EXPECT_EQ(language->forms().existing(kFrmFind), nullptr);

    open();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(count(), QStringLiteral("0"));
    EXPECT_FALSE(canSave());
    EXPECT_TRUE(dialog->transcript().isEmpty());
    // One pass was counted for the first opening, so the rebuilt dialog has taken one of its own.
    EXPECT_EQ(language.passes, 2);
}

} // namespace
} // namespace rubai
