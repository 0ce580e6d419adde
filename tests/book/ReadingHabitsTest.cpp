// SPDX-License-Identifier: GPL-3.0-or-later
// The habits a reader brings from other programs: the book opens where it was left, the
// usual keys turn its pages, and the contents list answers to typing.
#include "profile/SettingsFile.h"
#include "support/BookFixture.h"
#include "widgets/NumberedRows.h"

#include <QApplication>

namespace rubai {
namespace {

class ReadingHabitsTest : public test::BookFixture
{
protected:
    void SetUp() override { test::installShippedModules(programFolder.path()); }

    // The program ended as the reader ends it, then started again over the same files.
    void restart()
    {
        menu("Xit");
        book.reset();
        startBook();
    }
    QString remembered() const { return SettingsFile(context.folders).readLastSpread(); }
    void press(Qt::Key k, Qt::KeyboardModifiers held = Qt::NoModifier) const
    {
        QTest::keyClick(control("imgopenbook"), k, held);
    }
    QListView* contents() const { return control<QListView>("lstOgl"); }
    // Letters as a keyboard of their script types them.
    void type(const QString& text) const
    {
        for (const QChar letter : text) {
            const auto code = Qt::Key(letter.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, contents(), code, QString(letter), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, contents(), code, QString(letter), Qt::NoModifier);
        }
    }
    int currentContentsRow() const { return contents()->currentIndex().row(); }
};

TEST_F(ReadingHabitsTest, TheBookReopensAtTheSpreadLastOnScreen)
{
    startBook();
    EXPECT_EQ(book->currentPage(), 1);
    EXPECT_TRUE(remembered().isEmpty()); // opening writes no place
    // Pages turned within a second: the first is written at once, the last when the second
    // is up, without waiting for the program to end.
    for (int turn = 0; turn < 3; ++turn)
        press(Qt::Key_Right);
    EXPECT_EQ(remembered(), QStringLiteral("3"));
    QTRY_COMPARE_WITH_TIMEOUT(remembered(), QStringLiteral("7"), 5000);

    press(Qt::Key_End);
    restart(); // written at exit, within the second
    EXPECT_EQ(book->currentPage(), 2631);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 2631"));
    EXPECT_FALSE(shown("LblNext"));
}

TEST_F(ReadingHabitsTest, ANewForeignOrWrongValueOpensTheFirstSpread)
{
    const struct
    {
        const char* file; // nullptr: no settings file at all
        PageNumber opens;
    } cases[] = {
        {nullptr, 1},
        {"[General]\r\nFont=PresentScript\r\n", 1}, // another program's file of this name
        {"[Reading]\r\nLastSpread=99999\r\n", 1},
        {"[Reading]\r\nLastSpread=-3\r\n", 1},
        {"[Reading]\r\nLastSpread=страница\r\n", 1},
        {"[Reading]\r\nLastSpread=1742\r\n", 1741},
    };
    for (const auto& c : cases) {
        QFile::remove(settingsPath());
        if (c.file)
            test::writeBytes(settingsPath(), c.file);
        book.reset();
        startBook();
        EXPECT_EQ(book->currentPage(), c.opens) << (c.file ? c.file : "no file");
        EXPECT_EQ(text("LblL"), pageCaption(c.opens));
    }
}

TEST_F(ReadingHabitsTest, TheKeysReadersTryTurnThePages)
{
    startBook();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers held;
        PageNumber from;
        PageNumber to;
    } cases[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 101, 103},
        {Qt::Key_Space, Qt::NoModifier, 101, 103},
        {Qt::Key_Down, Qt::NoModifier, 101, 103},
        {Qt::Key_Right, Qt::NoModifier, 101, 103},
        {Qt::Key_PageUp, Qt::NoModifier, 101, 99},
        {Qt::Key_Space, Qt::ShiftModifier, 101, 99},
        {Qt::Key_Up, Qt::NoModifier, 101, 99},
        {Qt::Key_Left, Qt::NoModifier, 101, 99},
        {Qt::Key_Home, Qt::NoModifier, 101, 1},
        {Qt::Key_End, Qt::NoModifier, 101, 2631},
        // At the ends of the book the keys stop, as Previous and Next do.
        {Qt::Key_PageUp, Qt::NoModifier, 1, 1},
        {Qt::Key_Space, Qt::NoModifier, 2631, 2631},
        {Qt::Key_Home, Qt::NoModifier, 1, 1},
        {Qt::Key_End, Qt::NoModifier, 2631, 2631},
    };
    for (const auto& c : cases) {
        book->setCurrentPage(c.from);
        book->ShowSpread();
        press(c.key, c.held);
        EXPECT_EQ(book->currentPage(), c.to) << c.key << " " << c.held.toInt() << " from " << c.from;
        EXPECT_EQ(text("LblL"), pageCaption(c.to));
    }
}

TEST_F(ReadingHabitsTest, TheContentsListTakesTheKeyboardAndFindsWhatIsTyped)
{
    startBook();
    QApplication::setActiveWindow(book.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(book.get()));
    menu("OGL");
    QTRY_VERIFY(contents()->hasFocus());

    // Each row: the rubai's number and its first line.
    const QModelIndex row220 = contents()->model()->index(219, 0);
    EXPECT_EQ(row220.data(RowNumberRole).toInt(), 220);
    EXPECT_EQ(row220.data(RowLineRole).toString(), QStringLiteral("Постой, гончар, постой!"));

    type(QStringLiteral("1742"));
    EXPECT_EQ(currentContentsRow(), 1741);
    QTest::keyClick(contents(), Qt::Key_Return);
    EXPECT_EQ(book->currentPage(), 1741);
    EXPECT_FALSE(shown("lstOgl"));

    // Letters find the first rubai whose first line begins with them, case aside.
    menu("OGL");
    QTRY_VERIFY(contents()->hasFocus());
    type(QStringLiteral("ПОСТОЙ, ГОН"));
    ASSERT_GE(currentContentsRow(), 0);
    const int found = currentContentsRow();
    EXPECT_LE(found, 219);
    EXPECT_TRUE(contents()->currentIndex().data(RowLineRole).toString().startsWith(QStringLiteral("Постой, гон")));
}

} // namespace
} // namespace rubai
