// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/BookmarkFile.h"
#include "support/RootObeysPermissions.h"
#include "support/SmallDisk.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rubai {
namespace {

QStringList items(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

TEST(BookmarkFile, TheProgramsOwnLinesReadBackExactly)
{
    const QStringList bookmarks = items({" 7", " 123", " 1", " 2631"});
    const QByteArray bytes = bookmarkFileBytes(bookmarks);
    EXPECT_EQ(bytes, QByteArrayLiteral("\" 7\"\r\n\" 123\"\r\n\" 1\"\r\n\" 2631\"\r\n"));
    EXPECT_EQ(bookmarksFromBytes(bytes), bookmarks);
    // Whatever the list came to hold from a hand-edited file goes round unchanged too.
    const QStringList kept = items({"7", "  9", "заметка", "a,b"});
    EXPECT_EQ(bookmarksFromBytes(bookmarkFileBytes(kept)), kept);
    EXPECT_TRUE(bookmarkFileBytes({}).isEmpty());
    EXPECT_TRUE(bookmarksFromBytes({}).isEmpty());
}

// Hand-edited files: each case keeps the well-formed bookmarks around the odd line.
TEST(BookmarkFile, HandEditedLinesAreReadWithoutLosingTheLinesAroundThem)
{
    const QByteArray longLine(100000, 'x');
    const struct
    {
        const char* what;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"LF-only line ends", "\" 5\"\n\" 7\"\n", items({" 5", " 7"})},
        {"bare CR line ends", "\" 5\"\r\" 7\"\r", items({" 5", " 7"})},
        {"no line end after the last line", "\" 5\"\r\n\" 7\"", items({" 5", " 7"})},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF\" 5\"\r\n\" 7\"\r\n", items({" 5", " 7"})},
        {"blank lines", "\r\n\" 5\"\r\n   \r\n\t\r\n\r\n\" 7\"\r\n\r\n", items({" 5", " 7"})},
        {"an unquoted number is that page", "\" 5\"\r\n9\r\n  011  \r\n\" 7\"\r\n", items({" 5", " 9", " 11", " 7"})},
        {"unquoted text is kept as written", "\" 5\"\r\n  my place \r\n\" 7\"\r\n", items({" 5", "my place", " 7"})},
        {"a missing closing quote runs to the line end", "\" 5  \r\n\" 7\"\r\n", items({" 5", " 7"})},
        {"text after the closing quote", "\" 5\" and more\r\n\" 7\"\r\n", items({" 5", " 7"})},
        {"commas part fields", "\" 5\",\" 7\"\r\n11, 13\r\n", items({" 5", " 7", " 11", " 13"})},
        {"a comma inside quotes", "\" 5,6\"\r\n", items({" 5,6"})},
        {"an empty quoted field", "\"\"\r\n\" 7\"\r\n", items({" 7"})},
        {"blanks inside quotes stay", "\"  7\"\r\n\"7\"\r\n", items({"  7", "7"})},
        {"a very long line", "\" 5\"\r\n" + longLine + "\r\n\"" + longLine + "\"\r\n\" 7\"\r\n", items({" 5", " 7"})},
        {"binary garbage",
         QByteArrayLiteral("\" 5\"\r\n\x01\x02\x00\x7f\xff\x98\r\n\x00\r\n\" 7\"\r\n"),
         items({" 5", " 7"})},
        {"a quote inside unquoted text", "7\"8\r\n\" 9\"\r\n", items({" 9"})},
        {"Windows-1251 text", "\"\xEC\xEE\xB8\"\r\n", items({"моё"})},
        {"a number too large for a page", "99999999999999\r\n", items({"99999999999999"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bookmarksFromBytes(c.bytes), c.expected) << c.what;
}

TEST(BookmarkFile, TheLeadingNumberOfABookmark)
{
    const struct
    {
        const char* bookmark;
        int number;
    } cases[] = {
        {" 7", 7},
        {" 123", 123},
        {" 2632", 2632},
        {"8", 8},
        {"  2631", 2631},
        {"\t9", 9},
        {" 5x", 5},
        {" 1.5", 1},
        {" 12,5", 12},
        {"", 0},
        {" ", 0},
        {" abc", 0},
        {" -5", 0},
        {"x7", 0},
        // Only the first six characters count.
        {" 1234567", 12345},
        {"1234567", 123456},
        {"     7", 7},
        {"      7", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bookmarkNumber(QString::fromUtf8(c.bookmark)), c.number) << c.bookmark;
}

class BookmarkFileOnDisk : public ::testing::Test
{
protected:
    QString path() const { return bookmarkFilePath(folder.path()); }
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
};

TEST_F(BookmarkFileOnDisk, LivesInTheWorkingFolder)
{
    EXPECT_EQ(path(), folder.path() + QStringLiteral("/qelbmark.dat"));
}

TEST_F(BookmarkFileOnDisk, AMissingFileHoldsNoBookmarks)
{
    EXPECT_TRUE(readBookmarkFile(path()).isEmpty());
    EXPECT_TRUE(readBookmarkFile(folder.path()).isEmpty()); // a folder is no file either
}

TEST_F(BookmarkFileOnDisk, WritingReplacesTheFileAndAnEmptyListTruncatesIt)
{
    EXPECT_EQ(writeBookmarkFile(path(), items({" 5", " 7"})), std::nullopt);
    EXPECT_EQ(test::readBytes(path()), QByteArrayLiteral("\" 5\"\r\n\" 7\"\r\n"));
    EXPECT_EQ(readBookmarkFile(path()), items({" 5", " 7"}));

    EXPECT_EQ(writeBookmarkFile(path(), {}), std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(QFileInfo(path()).size(), 0);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("qelbmark.dat")});
}

// A disk that fills up (or a process killed) part-way through the write: the reader's
// previous bookmarks stay whole, and no half-written file is left behind.
TEST_F(BookmarkFileOnDisk, AWriteThatFailsPartWayLeavesThePreviousFileWhole)
{
    const QByteArray previous = QByteArrayLiteral("\" 5\"\r\n\" 7\"\r\n");
    test::writeBytes(path(), previous);
    int lines = 0;
    const auto diskFullAfterOneLine = [&lines](QIODevice& device, const QByteArray& bytes) {
        if (++lines > 1) {
            device.write(bytes.left(2)); // part of the line gets through, then the disk is full
            return false;
        }
        return device.write(bytes) == bytes.size();
    };
    const std::optional<QString> failure = writeBookmarkFile(path(), items({" 1", " 3", " 9"}), diskFullAfterOneLine);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->isEmpty()); // no system error to hand on: the window words it
    EXPECT_EQ(test::readBytes(path()), previous);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("qelbmark.dat")});
}

// The reader may write the file but not the folder (an installed copy started in such a
// folder keeps its bookmarks there): the new list goes into the file itself.
TEST_F(BookmarkFileOnDisk, AWritableFileInAFolderThatIsNotIsWrittenInPlace)
{
    test::writeBytes(path(), QByteArrayLiteral("\" 5\"\r\n"));
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto unlock = qScopeGuard([this] {
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const test::RootObeysPermissions rights;
    if (!rights.holds())
        GTEST_SKIP() << "root could not set aside its right to write anywhere";
    EXPECT_EQ(writeBookmarkFile(path(), items({" 5", " 7"})), std::nullopt);
    EXPECT_EQ(test::readBytes(path()), QByteArrayLiteral("\" 5\"\r\n\" 7\"\r\n"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("qelbmark.dat")});
}

// Written in place, a write that cannot finish puts the old file back byte for byte: the
// disk is full (the room is missing before anything is written), or it fails part-way.
TEST_F(BookmarkFileOnDisk, AWriteInPlaceThatFailsLeavesTheOldFileByteForByte)
{
    const QString diskFolder = folder.filePath(QStringLiteral("disk"));
    QDir().mkpath(diskFolder);
    test::SmallDisk disk(diskFolder);
    if (!disk.mount())
        GTEST_SKIP() << "a disk of the test's own needs root and the right to mount";
    const QString file = bookmarkFilePath(diskFolder);
    QStringList bookmarks;
    for (int line = 0; line < 682; ++line) // 4092 bytes: one more line needs another block
        bookmarks.append(QStringLiteral(" 1"));
    const QByteArray old = bookmarkFileBytes(bookmarks);
    ASSERT_EQ(old.size(), 4092);
    test::writeBytes(file, old);
    disk.fill();
    QFile::setPermissions(diskFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(diskFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const test::RootObeysPermissions rights;
    if (!rights.holds())
        GTEST_SKIP() << "root could not set aside its right to write anywhere";

    const std::optional<QString> full = writeBookmarkFile(file, bookmarks + items({" 3"}));
    ASSERT_TRUE(full.has_value());
    EXPECT_FALSE(full->isEmpty());
    EXPECT_EQ(test::readBytes(file), old);

    int lines = 0;
    const auto brokenAfterTenLines = [&lines](QIODevice& device, const QByteArray& bytes) {
        if (++lines > 10) {
            device.write(bytes.left(3));
            return false;
        }
        return device.write(bytes) == bytes.size();
    };
    const std::optional<QString> broken = writeBookmarkFile(file, items({" 7", " 9"}) + bookmarks, brokenAfterTenLines);
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(test::readBytes(file), old);
    EXPECT_EQ(QDir(diskFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("filler"), QStringLiteral("qelbmark.dat")}));
}

// The longest text kept as a bookmark is 64 characters; a longer one is no page number of
// ours and is passed over, with the lines around it kept.
TEST(BookmarkFile, TheLongestKeptBookmarkIsSixtyFourCharacters)
{
    const struct
    {
        QString text;
        bool quoted;
        bool kept;
    } cases[] = {
        {QString(64, QLatin1Char('7')), true, true},
        {QString(65, QLatin1Char('7')), true, false},
        {QString(64, QChar(0x0436)), true, true}, // characters are counted, not bytes
        {QString(65, QChar(0x0436)), true, false},
        {QString(64, QLatin1Char('x')), false, true},
        {QString(65, QLatin1Char('x')), false, false},
    };
    for (const auto& c : cases) {
        const QByteArray line = c.quoted ? '"' + c.text.toUtf8() + '"' : c.text.toUtf8();
        QStringList expected{QStringLiteral(" 5")};
        if (c.kept)
            expected.append(c.text);
        expected.append(QStringLiteral(" 9"));
        EXPECT_EQ(bookmarksFromBytes("\" 5\"\r\n" + line + "\r\n\" 9\"\r\n"), expected)
            << c.text.size() << (c.quoted ? " quoted" : " unquoted");
    }
}

TEST_F(BookmarkFileOnDisk, APlaceThatCannotTakeTheFileIsReported)
{
    // A folder standing where the file should be refuses the write even to root.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("qelbmark.dat")));
    const std::optional<QString> failure = writeBookmarkFile(path(), items({" 5"}));
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->isEmpty());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

} // namespace
} // namespace rubai
