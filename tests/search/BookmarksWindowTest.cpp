// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/PopupMenu.h"
#include "search/BookmarksDialog.h"
#include "support/BookFixture.h"
#include "widgets/NumberedRows.h"
#include "widgets/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace rubai {
namespace {

const QString kFrmBMarks = QStringLiteral("frmBMarks");

class BookmarksWindow : public test::BookFixture
{
protected:
    // The book started as the reader starts it, the bookmark file already there when given.
    void start(const std::optional<QByteArray>& file = std::nullopt)
    {
        test::installShippedModules(programFolder.path());
        if (file)
            test::writeBytes(bookmarkFile(), *file);
        startBook();
    }

    QString bookmarkFile() const { return workingFolder.filePath(QStringLiteral("qelbmark.dat")); }
    QByteArray fileBytes() const { return test::readBytes(bookmarkFile()); }
    // A folder where the file should be: no write can replace it, whoever runs the tests.
    void blockFile() const
    {
        QFile::remove(bookmarkFile());
        ASSERT_TRUE(QDir(workingFolder.path()).mkdir(QStringLiteral("qelbmark.dat")));
    }
    void unblockFile() const { ASSERT_TRUE(QDir(workingFolder.path()).rmdir(QStringLiteral("qelbmark.dat"))); }

    // The window, built hidden if it is not there: its list is the file as the start found it.
    BookmarksDialog* dialog() const
    {
        return qobject_cast<BookmarksDialog*>(context.language.forms().touch(kFrmBMarks));
    }
    QListWidget* list() const { return dialogControl<QListWidget>("frmBMarks", "lstBMarks"); }
    QStringList listed() const { return dialog()->bookmarks(); }
    int selectedRow() const
    {
        const QList<QListWidgetItem*> picked = list()->selectedItems();
        return picked.isEmpty() ? -1 : list()->row(picked.constFirst());
    }
    void press(const char* button) const { click(dialogControl<QPushButton>("frmBMarks", button)); }
    void choose(int row) const { list()->setCurrentRow(row); }

    // The window is gone once Qt has carried out its deferred deletion.
    bool closedForGood() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return language.forms().existing(kFrmBMarks) == nullptr;
    }

    void readAt(int rubai) const { book->showSpreadHolding(rubai); }
};

TEST_F(BookmarksWindow, BuiltHiddenWhenFirstTouchedWithItsLayoutAndCaptions)
{
    start();
    EXPECT_EQ(language.forms().existing(kFrmBMarks), nullptr); // nothing built at start
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(dialog()->isVisible());
    // Wider than the buttons alone need: each row shows its rubai's first line.
    EXPECT_EQ(dialog()->size(), QSize(twipsToPixels(6120), twipsToPixels(3855)));
    EXPECT_EQ(list()->geometry(), twipsRect(90, 120, 4605, 3630));
    EXPECT_EQ(list()->font().family(), textFaceName());
    EXPECT_EQ(list()->font().pointSize(), 12);
    EXPECT_TRUE(list()->font().bold());

    const struct
    {
        const char* name;
        QRect place;
        const char* english;
        const char* russian;
    } buttons[] = {
        {"cmdGo", twipsRect(4860, 120, 1035, 795), "Go to", "Перейти"},
        {"cmdAdd", twipsRect(4860, 960, 1035, 795), "Add", "Добавить"},
        {"cmdRem", twipsRect(4860, 1800, 1035, 795), "Remove", "Удалить"},
        {"cmdCancel", twipsRect(4860, 2760, 1035, 795), "Close", "Закрыть"},
    };
    // The module of a first start, then another one: the loaded window takes each.
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Bookmarks"));
    for (const auto& b : buttons) {
        auto* button = dialogControl<QPushButton>("frmBMarks", b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.english)) << b.name;
        // A button may grow to its caption, towards the list, never past its right edge.
        EXPECT_EQ(button->geometry().right(), b.place.right()) << b.name;
        EXPECT_EQ(button->geometry().top(), b.place.top()) << b.name;
        EXPECT_EQ(button->height(), b.place.height()) << b.name;
        EXPECT_GE(button->width(), b.place.width()) << b.name;
        EXPECT_GE(button->geometry().left(), list()->geometry().right()) << b.name;
    }
    language.setLanguagePath(programPath(QStringLiteral("language/rus.lng")));
    language.ApplyLanguage();
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Закладки"));
    for (const auto& b : buttons)
        EXPECT_EQ(dialogControl<QPushButton>("frmBMarks", b.name)->text(), QString::fromUtf8(b.russian)) << b.name;

    // Tab goes list, Go, Add, Remove, Close.
    menu("BMList");
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog()));
    list()->setFocus();
    for (const auto& b : buttons) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialogControl("frmBMarks", b.name)) << b.name;
    }
}

TEST_F(BookmarksWindow, EveryLanguageGivesOneColumnOfEqualButtonsBesideTheList)
{
    // In German and Russian "Add" needed more room than the others and alone grew to the
    // left, sticking out of the column.
    start();
    const char* const names[] = {"cmdGo", "cmdAdd", "cmdRem", "cmdCancel"};
    for (const char* module : {"de.lng", "rus.lng", "eng.lng", "fr.lng"}) {
        SCOPED_TRACE(module);
        language.setLanguagePath(programPath(QStringLiteral("language/") + QLatin1String(module)));
        language.ApplyLanguage();
        menu("BMList"); // the list gives up its room as the window is shown
        const QRect first = dialogControl<QPushButton>("frmBMarks", "cmdGo")->geometry();
        EXPECT_EQ(first.right(), twipsRect(4860, 120, 1035, 795).right());
        EXPECT_GE(first.width(), twipsToPixels(1035));
        for (const char* name : names) {
            auto* button = dialogControl<QPushButton>("frmBMarks", name);
            EXPECT_EQ(button->geometry().left(), first.left()) << name;
            EXPECT_EQ(button->width(), first.width()) << name;
            EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << name;
        }
        EXPECT_LT(list()->geometry().right(), first.left());
        EXPECT_EQ(list()->geometry().left(), twipsToPixels(90));
    }
}

TEST_F(BookmarksWindow, FirstStartHasNoBookmarksAndClosingCreatesAnEmptyFile)
{
    start();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(bookmarkFile())); // reading writes nothing

    menu("BMList");
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_FALSE(dialog()->isModal()); // the book stays usable beside it
    EXPECT_EQ(platform.modalShows, 0);
    press("cmdCancel");
    EXPECT_TRUE(closedForGood());
    EXPECT_TRUE(QFileInfo::exists(bookmarkFile()));
    EXPECT_EQ(QFileInfo(bookmarkFile()).size(), 0);
    EXPECT_TRUE(platform.messages.empty());

    // The next touch loads it again from the file just written.
    menu("BMList");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(BookmarksWindow, AFileForFiveAndSevenListsBothAndGoesToTheirSpreads)
{
    start(QByteArrayLiteral("\" 5\"\r\n\" 7\"\r\n"));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(" 5"), QStringLiteral(" 7")}));
    EXPECT_EQ(selectedRow(), -1);
    // Each row shows the number and the first line of the rubai it opens at.
    for (int row : {0, 1}) {
        const QModelIndex shown = list()->model()->index(row, 0);
        const int rubai = row == 0 ? 5 : 7;
        EXPECT_EQ(shown.data(RowNumberRole).toInt(), rubai);
        EXPECT_EQ(shown.data(RowLineRole).toString(), store.StoreText(rubai)->section(QStringLiteral("\r\n"), 0, 0));
    }

    menu("BMList");
    choose(0);
    press("cmdGo");
    EXPECT_EQ(text("LblL"), QStringLiteral(" 5"));
    EXPECT_EQ(text("LblR"), QStringLiteral(" 6"));
    EXPECT_TRUE(dialog()->isVisible()); // it stays open

    // A double click goes as well.
    const QModelIndex second = list()->model()->index(1, 0);
    const QPoint at = list()->visualRect(second).center();
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(text("LblL"), QStringLiteral(" 7"));

    // The file keeps its own form: the rows' lines are not stored.
    press("cmdCancel");
    EXPECT_TRUE(closedForGood());
    EXPECT_EQ(fileBytes(), QByteArrayLiteral("\" 5\"\r\n\" 7\"\r\n"));
}

TEST_F(BookmarksWindow, GoNeedsANumberInsideTheBook)
{
    // An even number from a hand-edited file goes to its spread; what names no spread
    // leaves the reader where they are.
    start(QByteArrayLiteral("\" 8\"\r\n\" 5000\"\r\n\"note\"\r\n\" 2632\"\r\n"));
    menu("BMList");
    readAt(101);
    const struct
    {
        int row;
        const char* left;
    } cases[] = {{-1, " 101"}, {0, " 7"}, {1, " 7"}, {2, " 7"}, {3, " 2631"}};
    for (const auto& c : cases) {
        choose(c.row);
        press("cmdGo");
        EXPECT_EQ(text("LblL"), QString::fromUtf8(c.left)) << c.row;
    }
}

TEST_F(BookmarksWindow, AddingTheSameSpreadTwiceKeepsOneAndSelectsIt)
{
    start();
    // From the menu the hidden list takes it, and the file has it at once.
    readAt(7);
    menu("BMSet");
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(listed(), QStringList{QStringLiteral(" 7")});
    EXPECT_EQ(fileBytes(), QByteArrayLiteral("\" 7\"\r\n"));

    menu("BMList");
    readAt(124);
    press("cmdAdd");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(" 7"), QStringLiteral(" 123")}));
    EXPECT_EQ(selectedRow(), 0); // where the walk down the list ended
    EXPECT_EQ(fileBytes(), QByteArrayLiteral("\" 7\"\r\n\" 123\"\r\n"));

    readAt(8);
    menu("BMSet");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(" 7"), QStringLiteral(" 123")}));
    EXPECT_EQ(selectedRow(), 0);
    readAt(123);
    press("cmdAdd");
    EXPECT_EQ(listed().size(), 2);
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BookmarksWindow, AddMarksTheSpreadOnScreenEvenWhenADrawMovedTheReaderOn)
{
    start();
    readAt(7);
    book->setCurrentPage(501); // a divination draw moves CurrentPage and leaves the spread
    menu("BMSet");
    EXPECT_EQ(listed(), QStringList{QStringLiteral(" 7")});
}

TEST_F(BookmarksWindow, RemovingEveryBookmarkThenAddingAddsAndClosingTruncates)
{
    start(QByteArrayLiteral("\" 5\"\r\n\" 7\"\r\n"));
    menu("BMList");
    press("cmdRem"); // nothing chosen: nothing happens
    EXPECT_EQ(listed().size(), 2);

    choose(0);
    press("cmdRem");
    EXPECT_EQ(listed(), QStringList{QStringLiteral(" 7")});
    EXPECT_EQ(selectedRow(), -1); // the next one is not chosen for the reader
    EXPECT_EQ(fileBytes(), QByteArrayLiteral("\" 7\"\r\n"));
    press("cmdRem");
    EXPECT_EQ(listed().size(), 1);

    choose(0);
    press("cmdRem");
    EXPECT_TRUE(listed().isEmpty());
    readAt(9);
    press("cmdAdd");
    EXPECT_EQ(listed(), QStringList{QStringLiteral(" 9")});

    choose(0);
    press("cmdRem");
    dialog()->close(); // the window's own close control
    EXPECT_TRUE(closedForGood());
    EXPECT_TRUE(QFileInfo::exists(bookmarkFile()));
    EXPECT_EQ(QFileInfo(bookmarkFile()).size(), 0);
}

// Closing writes the list whatever the file holds, by any way of closing.
TEST_F(BookmarksWindow, EscapeClosesAndWritesToo)
{
    start(QByteArrayLiteral("\" 5\"\r\n"));
    menu("BMList");
    choose(0);
    press("cmdRem");
    test::writeBytes(bookmarkFile(), QByteArrayLiteral("\" 99\"\r\n"));
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_TRUE(closedForGood());
    EXPECT_EQ(QFileInfo(bookmarkFile()).size(), 0);
}

// Every way out of the program writes what the file does not hold yet: here a bookmark
// added while the file could not be written.
TEST_F(BookmarksWindow, EveryExitPathWritesTheList)
{
    start();
    const struct
    {
        const char* path;
        std::function<void()> leave;
    } exits[] = {
        {"the clasp", [this] { click("LblExit"); }},
        {"Exit in the menu", [this] { menu("Xit"); }},
        {"context menu Exit", [this] { book->popupMenu().carryOut(Operation::Exit); }},
        {"closing the window", [this] { book->close(); }},
    };
    QByteArray expected;
    int rubai = 1;
    for (const auto& exit : exits) {
        blockFile();
        readAt(rubai);
        const std::size_t messagesBefore = platform.messages.size();
        menu("BMSet");
        EXPECT_EQ(platform.messages.size(), messagesBefore + 1) << exit.path;
        unblockFile();
        const int endsBefore = platform.endRequests;
        exit.leave();
        EXPECT_EQ(platform.endRequests, endsBefore + 1) << exit.path;
        expected += "\" " + QByteArray::number(rubai) + "\"\r\n";
        EXPECT_EQ(fileBytes(), expected) << exit.path;
        EXPECT_EQ(platform.messages.size(), messagesBefore + 1) << exit.path;
        rubai += 2;
    }
}

TEST_F(BookmarksWindow, ExitLeavesAFileThatHoldsEverythingAlone)
{
    start(QByteArrayLiteral("\" 5\"\r\n"));
    readAt(7);
    menu("BMSet");
    // Changed by hand while the program runs, after the last change of ours.
    test::writeBytes(bookmarkFile(), QByteArrayLiteral("\" 11\"\r\n"));
    menu("Xit");
    EXPECT_EQ(fileBytes(), QByteArrayLiteral("\" 11\"\r\n"));
}

TEST_F(BookmarksWindow, AFileThatCannotBeWrittenIsReportedOnceEachTimeAndNothingIsLost)
{
    start(QByteArrayLiteral("\" 5\"\r\n"));
    ASSERT_TRUE(QFile::remove(bookmarkFile()));
    blockFile();
    menu("BMList");
    readAt(7);
    press("cmdAdd");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(bookmarkFile()));
    EXPECT_TRUE(platform.messages[0].text.startsWith(QStringLiteral("Could not save the bookmarks")));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(" 5"), QStringLiteral(" 7")}));

    // Closing fails the same way: one message, and the window only hides, list and all.
    press("cmdCancel");
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_FALSE(closedForGood());
    EXPECT_FALSE(dialog()->isVisible());
    menu("BMList");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(" 5"), QStringLiteral(" 7")}));

    unblockFile();
    press("cmdCancel");
    EXPECT_TRUE(closedForGood());
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(fileBytes(), QByteArrayLiteral("\" 5\"\r\n\" 7\"\r\n"));
}

TEST_F(BookmarksWindow, TheBookmarksMenuKeepsItsHiddenItemsHidden)
{
    start();
    EXPECT_FALSE(control<QAction>("BMGo")->isVisible());
    EXPECT_FALSE(control<QAction>("BMDel")->isVisible());
    EXPECT_TRUE(control<QAction>("BMList")->isEnabled());
    EXPECT_TRUE(control<QAction>("BMSet")->isEnabled());
    EXPECT_EQ(control<QAction>("BMList")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_EQ(control<QAction>("BMSet")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
}

} // namespace
} // namespace rubai
