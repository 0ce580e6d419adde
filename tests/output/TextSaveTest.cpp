// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/TextSave.h"
#include "menu/PopupMenu.h"
#include "support/BookFixture.h"
#include "support/RootObeysPermissions.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <functional>

namespace rubai {
namespace {

class TextSaveTest : public test::StartedBook
{
protected:
    PopupMenu& popup() const { return book->popupMenu(); }
    QString saved(const char* name) const { return workingFolder.filePath(QLatin1String(name)); }
    // The save dialog answers with this path, as if the reader had chosen it.
    void answer(const QString& path) { platform.saveAnswers.push_back(path); }
};

TEST_F(TextSaveTest, TheSpreadIsWrittenWithItsNumbersAndTheStoredTexts)
{
    answer(saved("spread"));
    menu("SaveAs");
    ASSERT_EQ(platform.saveRequests.size(), 1u);
    const SaveFileRequest& request = platform.saveRequests[0];
    EXPECT_EQ(request.title, QStringLiteral("Save the rubai to a file...")); // the English module's
    EXPECT_EQ(request.filter, QStringLiteral("Text files (*.txt);;All files (*.*)"));
    EXPECT_TRUE(request.suggestedName.isEmpty());
    EXPECT_TRUE(request.defaultSuffix.isEmpty());
    EXPECT_FALSE(request.confirmOverwrite);
    // UTF-8 without a byte-order mark, CR LF throughout.
    EXPECT_EQ(test::readBytes(saved("spread.txt")),
              (QStringLiteral(" 1 \r\n") + *store.StoreText(1) + QStringLiteral("\r\n\r\n\r\n 2 \r\n") +
               *store.StoreText(2) + QStringLiteral("\r\n"))
                  .toUtf8());

    // From the context menu, at the spread being read; a text without its own line end too.
    pick(1957);
    answer(saved("late"));
    popup().carryOut(Operation::SaveSpreadText);
    EXPECT_EQ(test::readBytes(saved("late.txt")),
              (QStringLiteral(" 1957 \r\n") + *store.StoreText(1957) + QStringLiteral("\r\n\r\n\r\n 1958 \r\n") +
               *store.StoreText(1958) + QStringLiteral("\r\n"))
                  .toUtf8());
}

// A divination draw moves CurrentPage without redrawing: the file still numbers the texts
// it holds, those on screen.
TEST_F(TextSaveTest, TheNumbersAreThoseOfTheSpreadOnScreen)
{
    book->setCurrentPage(291);
    answer(saved("shown"));
    menu("SaveAs");
    EXPECT_EQ(test::readBytes(saved("shown.txt")),
              (QStringLiteral(" 1 \r\n") + *store.StoreText(1) + QStringLiteral("\r\n\r\n\r\n 2 \r\n") +
               *store.StoreText(2) + QStringLiteral("\r\n"))
                  .toUtf8());
}

TEST_F(TextSaveTest, TranscriptsGetALineEndAndTheirOwnTitles)
{
    const struct
    {
        SaveOutcome (*save)(AppContext&, QWidget*, const QString&);
        const char* title;
        const char* firstFilter;
    } cases[] = {
        {SaveSearchResults, "Save the search results to a file...", "Text files (*.txt)"},
        {SaveRangeText, "Save pages...", "Text files (*.txt)"},
    };
    for (const auto& c : cases) {
        QFile::remove(saved("transcript.txt")); // a new file each time: no question asked
        answer(saved("transcript"));
        EXPECT_EQ(c.save(context, book.get(), QStringLiteral("Найдено: 0")), SaveOutcome::Saved);
        EXPECT_EQ(platform.saveRequests.back().title, QString::fromUtf8(c.title));
        EXPECT_TRUE(
            platform.saveRequests.back().filter.startsWith(QString::fromUtf8(c.firstFilter) + QStringLiteral(";;")));
        EXPECT_EQ(test::readBytes(saved("transcript.txt")), QStringLiteral("Найдено: 0\r\n").toUtf8());
    }
}

TEST_F(TextSaveTest, TxtIsAlwaysAppendedAndCancelWritesNothing)
{
    test::writeBytes(saved("poems.txt"), "the reader's own poems");
    answer(saved("poems.txt"));
    menu("SaveAs");
    EXPECT_EQ(test::readBytes(saved("poems.txt")), "the reader's own poems");
    EXPECT_TRUE(QFile::exists(saved("poems.txt.txt")));
    EXPECT_TRUE(platform.questions.empty()); // poems.txt.txt was new

    const QStringList before = QDir(workingFolder.path()).entryList(QDir::Files);
    platform.saveAnswers.push_back(std::nullopt);
    EXPECT_EQ(SaveSpreadText(context, book.get()), SaveOutcome::Cancelled);
    EXPECT_EQ(QDir(workingFolder.path()).entryList(QDir::Files), before);
    EXPECT_TRUE(platform.messages.empty());
}

// The dialog cannot ask about the file really written ("poems" becomes poems.txt), so every
// save asks before that file is replaced. No, the reader's default, opens the dialog again
// with the name still in it, for another name or a cancel.
TEST_F(TextSaveTest, AnExistingFileIsReplacedOnlyWhenTheReaderSaysYes)
{
    const QString transcript = QStringLiteral("Найдено: 0");
    const std::function<SaveOutcome()> saves[] = {
        [this] { return SaveSpreadText(context, book.get()); },
        [&] { return SaveSearchResults(context, book.get(), transcript); },
        [&] { return SaveRangeText(context, book.get(), transcript); },
    };
    for (const auto& save : saves) {
        test::writeBytes(saved("poems.txt"), "the reader's own poems");
        platform.questions.clear();
        const std::size_t asked = platform.saveRequests.size();
        answer(saved("poems"));
        answer(saved("verses")); // No, then another name in the dialog shown again
        EXPECT_EQ(save(), SaveOutcome::Saved);
        EXPECT_EQ(test::readBytes(saved("poems.txt")), "the reader's own poems");
        EXPECT_TRUE(QFileInfo::exists(saved("verses.txt")));
        ASSERT_EQ(platform.questions.size(), 1u);
        EXPECT_TRUE(platform.questions[0].text.contains(saved("poems.txt")));
        ASSERT_EQ(platform.saveRequests.size(), asked + 2);
        EXPECT_EQ(platform.questions[0].title, platform.saveRequests[asked].title);
        EXPECT_EQ(platform.saveRequests[asked + 1].suggestedName, saved("poems"));
        EXPECT_EQ(platform.saveRequests[asked + 1].title, platform.saveRequests[asked].title);
        QFile::remove(saved("verses.txt"));

        answer(saved("poems")); // No, then Cancel in the dialog: nothing is written
        EXPECT_EQ(save(), SaveOutcome::Cancelled);
        EXPECT_EQ(test::readBytes(saved("poems.txt")), "the reader's own poems");

        answer(saved("poems"));
        platform.yesNoAnswers.push_back(true);
        EXPECT_EQ(save(), SaveOutcome::Saved);
        EXPECT_NE(test::readBytes(saved("poems.txt")), "the reader's own poems");
        EXPECT_EQ(platform.questions.size(), 3u);
    }
    EXPECT_TRUE(platform.messages.empty());
}

// A file the reader may write, in a folder they may not (where the new file cannot be made
// beside it first): it is written over in place.
TEST_F(TextSaveTest, AWritableFileInAFolderThatIsNotIsWrittenInPlace)
{
    QDir(workingFolder.path()).mkdir(QStringLiteral("shelf"));
    test::writeBytes(saved("shelf/poems.txt"), "the reader's own poems");
    QFile::setPermissions(saved("shelf"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto unlock = qScopeGuard([this] {
        QFile::setPermissions(saved("shelf"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const test::RootObeysPermissions rights;
    if (!rights.holds())
        GTEST_SKIP() << "root could not set aside its right to write anywhere";
    answer(saved("shelf/poems"));
    platform.yesNoAnswers.push_back(true);
    EXPECT_EQ(SaveSpreadText(context, book.get()), SaveOutcome::Saved);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(test::readBytes(saved("shelf/poems.txt")).startsWith(" 1 \r\n"));
    EXPECT_EQ(QDir(saved("shelf")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("poems.txt")});
}

TEST_F(TextSaveTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    // A folder that vanished between the dialog and the write (this holds even for root,
    // whom a read-only folder would not stop).
    answer(saved("gone/poems"));
    EXPECT_EQ(SaveSpreadText(context, book.get()), SaveOutcome::Failed);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.contains(saved("gone/poems.txt")));
    EXPECT_FALSE(QFile::exists(saved("gone/poems.txt")));

    QDir(workingFolder.path()).mkdir(QStringLiteral("locked"));
    QFile::setPermissions(saved("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto unlock = qScopeGuard([this] {
        QFile::setPermissions(saved("locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const test::RootObeysPermissions rights;
    if (!rights.holds())
        return; // root, who may write anywhere
    answer(saved("locked/poems"));
    EXPECT_EQ(SaveSpreadText(context, book.get()), SaveOutcome::Failed);
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_TRUE(QDir(saved("locked")).isEmpty());
}

} // namespace
} // namespace rubai
