// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rubai {
namespace {

// The folder is taken from the Russian help's path and the module supplies only a file name,
// trimmed of spaces. An empty name, ".." or anything written as a path gives the Russian help
// itself.
TEST(HelpFile, AModuleNamesABareFileBesideTheRussianHelp)
{
    const QString russian = QStringLiteral("/usr/share/tarvil-rubai/vorn.txt");
    const struct
    {
        const char* named;
        const char* path;
    } cases[] = {
        {"help-de.txt", "/usr/share/tarvil-rubai/help-de.txt"},
        {" help-de.txt ", "/usr/share/tarvil-rubai/help-de.txt"},
        {"", "/usr/share/tarvil-rubai/vorn.txt"},
        // Nothing elsewhere: a path is no help name.
        {"../../../etc/passwd", "/usr/share/tarvil-rubai/vorn.txt"},
        {"/etc/passwd", "/usr/share/tarvil-rubai/vorn.txt"},
        {"..", "/usr/share/tarvil-rubai/vorn.txt"},
        {"c:\\help.txt", "/usr/share/tarvil-rubai/vorn.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpFilePath(russian, QString::fromUtf8(c.named)), QString::fromUtf8(c.path)) << c.named;
}

TEST(HelpFile, ReadsUtf8AndOldWindowsTextsAndTellsMissingFromUnreadable)
{
    // Holds every file of this test and deletes them when it goes out of scope, so it has to
    // outlive the reads below.
    QTemporaryDir folder;
    // Returns the full path, so a table row can create its own file. The local QFile closes on
    // return, which flushes the bytes before readHelpFile opens them.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    using Outcome = HelpReading::Outcome;
    const struct
    {
        const char* what;
        QString path;
        Outcome outcome;
        // Null and empty QStrings compare equal, so an empty file and a missing one differ here
        // only in outcome.
        QString text;
    } cases[] = {
        {"UTF-8 with a byte-order mark",
         write("a.txt", "\xEF\xBB\xBF# Справка\n"),
         Outcome::Read,
         QStringLiteral("# Справка\n")},
        {"Windows-1251",
         write("b.txt", "# \xD1\xEF\xF0\xE0\xE2\xEA\xE0\n"),
         Outcome::Read,
         QStringLiteral("# Справка\n")},
        {"empty", write("c.txt", ""), Outcome::Read, QString()},
        {"missing", folder.filePath(QStringLiteral("none.txt")), Outcome::Missing, QString()},
        {"a folder", folder.path(), Outcome::Unreadable, QString()},
    };
    for (const auto& c : cases) {
        const HelpReading reading = readHelpFile(c.path);
        EXPECT_EQ(reading.outcome, c.outcome) << c.what;
        EXPECT_EQ(reading.text, c.text) << c.what;
        // Only Unreadable carries an error message; a missing file leaves it empty.
        EXPECT_EQ(reading.error.isEmpty(), c.outcome != Outcome::Unreadable) << c.what;
    }

    // A file far longer than any help is read only so far.
    const QString huge = write("d.txt", QByteArray(8 << 20, 'a'));
    // 8,388,608 one-byte letters go in, and at most 1,048,576 characters may come back.
    EXPECT_LE(readHelpFile(huge).text.size(), 1 << 20);
}

} // namespace
} // namespace rubai
