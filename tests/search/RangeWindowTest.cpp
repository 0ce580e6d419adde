// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/PopupMenu.h"
#include "support/BookFixture.h"
#include "widgets/Twips.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace rubai {
namespace {

// Drives the range window as a reader would, through menu, keys and clicks, then checks the file
// written, the save requests and the messages. Each test opens the window, fills or keeps its two
// numbers, and ends it by OK, Enter, Cancel or closing, except the one that only inspects its
// layout. An answer for the save dialog has to be queued before OK is pressed. The window is
// destroyed after closing, so the next opening builds it anew from the spread on screen.
const QString kDialog = QStringLiteral("Dialog");

// Controls are looked up by name at every call instead of being kept in members, since each
// closing destroys the dialog and a stored pointer would dangle at the next opening.
class RangeWindow : public test::StartedBook
{
protected:
    QDialog* dialog() const { return qobject_cast<QDialog*>(language.forms().existing(kDialog)); }
    QLineEdit* field(const char* name) const { return dialogControl<QLineEdit>("Dialog", name); }
    QPushButton* ok() const { return dialogControl<QPushButton>("Dialog", "OKButton"); }
    QPushButton* cancel() const { return dialogControl<QPushButton>("Dialog", "CancelButton"); }

    // The reader types both numbers and presses OK, the save dialog answering with path.
    void saveRange(const QString& first, const QString& last, const std::optional<QString>& path)
    {
        // The call returns with the window still open, which lets the steps below type into it. A
        // failed ASSERT leaves only this helper, so the calling test carries on.
        menu("sir");
        ASSERT_NE(dialog(), nullptr);
        // Over the numbers of the spread on screen, which the fields open with.
        for (const auto& [name, typed] : {std::pair{"n", first}, {"p", last}}) {
            // Selecting the old number makes the first typed key replace it. An empty string sends
            // no keys, so Delete has to remove the selection, or the field would keep its opening
            // number.
            field(name)->selectAll();
            QTest::keyClicks(field(name), typed);
            if (typed.isEmpty())
                QTest::keyClick(field(name), Qt::Key_Delete);
        }
        // No path stands for a reader who cancels the save dialog.
        platform.saveAnswers.push_back(path);
        click(ok());
    }
    bool closedForGood() const
    {
        // A deferred deletion waits for an event loop to deliver it, and the test runs none at
        // this point. Sending those events by hand destroys the closed dialog, so the lookup below
        // can tell a destroyed window from a merely hidden one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog() == nullptr;
    }
    QString saved(const QString& name) const { return workingFolder.filePath(name); }
    // The expected texts from first to last, both included. Each id must be in the store, as the
    // result is dereferenced unchecked.
    QString texts(int first, int last) const
    {
        QString all;
        for (int id = first; id <= last; ++id)
            all += *store.StoreText(id);
        return all;
    }
};

TEST_F(RangeWindow, OpensModalWithTheSpreadOnScreenAndTheFocusOnOk)
{
    EXPECT_EQ(dialog(), nullptr); // built at its first showing
    menu("sir");
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(dialog()->isModal());
    EXPECT_EQ(platform.modalShows, 1);
    EXPECT_EQ(QApplication::focusWidget(), ok());
    EXPECT_TRUE(ok()->isDefault());
    // Tab goes full circle from OK through both fields and Cancel back to OK; each step starts
    // from the control the previous one reached.
    QTest::keyClick(ok(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field("n"));
    QTest::keyClick(field("n"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field("p"));
    QTest::keyClick(field("p"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cancel());
    QTest::keyClick(cancel(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok());
    EXPECT_EQ(field("n")->text(), QStringLiteral("1"));
    EXPECT_EQ(field("p")->text(), QStringLiteral("2"));
    EXPECT_EQ(dialogControl<QLabel>("Dialog", "lblStat")->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog()->windowTitle(), caption("sir")); // the same text as the menu item
    // The comparison with the menu caption would also hold if both were wrong in the same way, so
    // the wording is checked as well.
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Save a range..."));
    EXPECT_EQ(dialogControl<QLabel>("Dialog", "Label1")->text(), QStringLiteral("From"));
    EXPECT_EQ(dialogControl<QLabel>("Dialog", "Label2")->text(), QStringLiteral("to"));
    // Sizes are in twips, 1440 to the inch. OK runs from 3480 to 4695 and Cancel from 4785 to
    // 6000, which leaves 90 between them and 60 to the window's right edge at 6060.
    EXPECT_EQ(dialog()->size(), QSize(twipsToPixels(6060), twipsToPixels(615)));
    EXPECT_EQ(field("n")->geometry(), twipsRect(720, 120, 975, 420));
    EXPECT_EQ(field("p")->geometry(), twipsRect(2400, 120, 975, 420));
    EXPECT_EQ(ok()->geometry(), twipsRect(3480, 120, 1215, 375));
    EXPECT_EQ(field("n")->font().family(), textFaceName());
    EXPECT_DOUBLE_EQ(field("n")->font().pointSizeF(), 14.25);
    EXPECT_TRUE(field("n")->font().bold());
    EXPECT_EQ(ok()->text(), QStringLiteral("OK"));
    EXPECT_EQ(cancel()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(cancel()->geometry(), twipsRect(4785, 120, 1215, 375));
}

TEST_F(RangeWindow, OkAloneSavesTheSpreadOnScreenAndCancelSavesNothing)
{
    // An even number shows that the fields hold the spread's two ends: picking 1742 opens them
    // with 1741 and 1742.
    pick(1742);
    menu("sir");
    EXPECT_EQ(field("n")->text(), QStringLiteral("1741"));
    EXPECT_EQ(field("p")->text(), QStringLiteral("1742"));
    click(cancel());
    EXPECT_TRUE(closedForGood());
    EXPECT_TRUE(platform.saveRequests.empty());

    menu("sir");
    // The answer has no extension, and the file is then read back with .txt added.
    platform.saveAnswers.push_back(saved(QStringLiteral("spread")));
    click(ok());
    EXPECT_TRUE(closedForGood());
    EXPECT_EQ(test::readBytes(saved(QStringLiteral("spread.txt"))), // the English module's count line
              (texts(1741, 1742) + QStringLiteral("Saved: 2\r\n")).toUtf8());
}

TEST_F(RangeWindow, SavesTheRangeAsTheReaderTypedItAndClosesEveryTime)
{
    const QString count = QStringLiteral("Saved: "); // the English module's count line
    // Both ends are rounded and held inside the book before they are compared. 2630 to 5000
    // becomes 2630 to 2632 and saves three texts; 2,5 to 3,5 becomes 2 to 4, also three. 7 to 6
    // still asks for a file and writes the count line alone, while 10 to 5 and unreadable fields
    // close the window without asking.
    const struct
    {
        const char* first;
        const char* last;
        std::optional<QString> file; // what the file holds; nothing when nothing is saved
        bool asked;                  // whether the save dialog was shown at all
    } cases[] = {
        {"5", "6", texts(5, 6) + count + QStringLiteral("2\r\n"), true},
        {"2630", "5000", texts(2630, 2632) + count + QStringLiteral("3\r\n"), true},
        {"0", "0", texts(1, 1) + count + QStringLiteral("1\r\n"), true},
        {"1", "2632", texts(1, 2632) + count + QStringLiteral("2632\r\n"), true},
        {"7", "6", count + QStringLiteral("0\r\n"), true},
        {"-4", "2", texts(1, 2) + count + QStringLiteral("2\r\n"), true},
        // The reader's locale: a comma is the decimal point here, and a fraction rounds.
        {"2,5", "3,5", texts(2, 4) + count + QStringLiteral("3\r\n"), true},
        {"10", "5", std::nullopt, false},
        {"", "5", std::nullopt, false},
        {"5", "", std::nullopt, false},
        {"abc", "5", std::nullopt, false},
        {"5", "6x", std::nullopt, false},
        {"2.5", "6", std::nullopt, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case has its own file name, so a file left by an earlier case cannot make a later
        // one pass.
        const QString name = QStringLiteral("range%1").arg(++n);
        // Requests pile up over the whole loop, so each case is judged by the increase, not by the
        // total.
        const std::size_t asked = platform.saveRequests.size();
        saveRange(QString::fromUtf8(c.first), QString::fromUtf8(c.last), saved(name));
        const std::string what = std::string(c.first) + " .. " + c.last;
        EXPECT_TRUE(closedForGood()) << what;
        EXPECT_EQ(platform.saveRequests.size(), asked + (c.asked ? 1 : 0)) << what;
        if (c.file) {
            EXPECT_EQ(test::readBytes(saved(name + QStringLiteral(".txt"))), c.file->toUtf8()) << what;
        } else {
            EXPECT_FALSE(QFileInfo::exists(saved(name + QStringLiteral(".txt")))) << what;
        }
        // A case that never reached the save dialog leaves its answer in the queue, where the next
        // case would take it for its own.
        platform.saveAnswers.clear();
    }
    // Unusable input closes the window silently; none of the cases shows a message.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RangeWindow, OpensFromTheContextMenuAndEnterSaves)
{
    book->popupMenu().carryOut(Operation::SaveRange);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    QTest::keyClick(ok(), Qt::Key_Tab);
    // Nothing is selected by hand here: reaching a field by Tab selects its content, so 5 replaces
    // the opening 1 instead of being added to it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
    platform.saveAnswers.push_back(saved(QStringLiteral("typed")));
    // Return is pressed in the second field, not on a button; it works because OK is the dialog's
    // default.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(closedForGood());
    EXPECT_EQ(test::readBytes(saved(QStringLiteral("typed.txt"))),
              (texts(5, 6) + QStringLiteral("Saved: 2\r\n")).toUtf8());
}

TEST_F(RangeWindow, ACancelledSaveWritesNothingAndAFailedOneIsReported)
{
    saveRange(QStringLiteral("5"), QStringLiteral("6"), std::nullopt);
    EXPECT_TRUE(closedForGood());
    EXPECT_EQ(platform.saveRequests.size(), 1u);
    // The whole folder is checked, so a file under any name would be noticed. This must come
    // before the failing save below.
    EXPECT_TRUE(QDir(workingFolder.path()).isEmpty());
    EXPECT_TRUE(platform.messages.empty());

    // A folder that is not there: the reader is told, once, and the window still closes.
    saveRange(QStringLiteral("5"), QStringLiteral("6"), saved(QStringLiteral("missing/range")));
    EXPECT_TRUE(closedForGood());
    // Stops the test if there is no message, since the next line reads the first one.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.startsWith(QStringLiteral("Could not save the file")));
}

TEST_F(RangeWindow, TheCloseControlSavesNothing)
{
    menu("sir");
    // The typed digits only have to make the fields differ from their opening numbers, so that the
    // last check can show that nothing typed survives the closing.
    QTest::keyClicks(field("n"), QStringLiteral("5"));
    QTest::keyClicks(field("p"), QStringLiteral("6"));
    dialog()->close();
    EXPECT_TRUE(closedForGood());
    EXPECT_TRUE(platform.saveRequests.empty());
    // The next opening starts afresh, from the spread on screen.
    menu("sir");
    EXPECT_EQ(field("n")->text(), QStringLiteral("1"));
}

} // namespace
} // namespace rubai
