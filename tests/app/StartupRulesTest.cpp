// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupRules.h"
#include "app/RegionFromPicture.h"
#include "support/RootObeysPermissions.h"
#include "support/SmallDisk.h"
#include "support/TempFiles.h"
#include "widgets/TipPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include <unistd.h>

namespace rubai {
namespace {

// Checks the rules the program applies around its start: the window shape cut from a picture, the
// system version it refuses, where the reader's files live, how language modules get there, and
// where a tip is placed. The picture tests compare RegionFromPicture with hand-written rectangles,
// with a known pixel count and with the picture from cutAlongShape. The folder tests build a
// throwaway tree on disk, then check the paths chosen for it and what installSupportFiles leaves
// behind. Their order of steps matters, because permissions, existing files and the XDG variables
// must be in place before the folders are worked out.
QImage picture(const std::vector<const char*>& rows)
{
    // '#' black, '.' white, 'n' near-black (1, 0, 0)
    QImage image(static_cast<int>(std::strlen(rows.front())), static_cast<int>(rows.size()), QImage::Format_RGB32);
    // The first row sets the width, so the other rows need at least as many characters; in a
    // shorter one the index would run past its text.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[static_cast<std::size_t>(y)][x];
            // Anything other than '#' and 'n' turns white, so a mistyped character counts as a
            // visible pixel.
            image.setPixel(x, y, c == '#' ? qRgb(0, 0, 0) : c == 'n' ? qRgb(1, 0, 0) : qRgb(255, 255, 255));
        }
    return image;
}

// Joins the rectangles into one region. An empty list gives an empty region, which is what an
// all-black picture must produce.
QRegion rects(const std::vector<QRect>& list)
{
    QRegion region;
    for (const QRect& r : list)
        region += r;
    return region;
}

TEST(RegionFromPicture, KeepsExactlyTheNonBlackRuns)
{
    // Each expected rectangle is x, y, width, height. In ".#..#" the black pixels at 1 and 4 leave
    // one visible pixel at 0 and two from 2, hence QRect(0, 0, 1, 1) and QRect(2, 0, 2, 1). The
    // 'n' case differs from black by a single step of red, so a comparison with any tolerance
    // would fail it.
    const struct
    {
        const char* name;
        std::vector<const char*> rows;
        std::vector<QRect> expected;
    } cases[] = {
        {"all black", {"####", "####"}, {}},
        {"visible pixel at the right edge", {"###.", "####"}, {QRect(3, 0, 1, 1)}},
        {"run from the left edge", {"..##", "####"}, {QRect(0, 0, 2, 1)}},
        {"two runs in a row", {".#..#", "#####"}, {QRect(0, 0, 1, 1), QRect(2, 0, 2, 1)}},
        {"near-black stays visible", {"#n#", "###"}, {QRect(1, 0, 1, 1)}},
        {"whole rows", {"...", "#.#", "..."}, {QRect(0, 0, 3, 1), QRect(1, 1, 1, 1), QRect(0, 2, 3, 1)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegionFromPicture(picture(c.rows), qRgb(0, 0, 0)), rects(c.expected)) << c.name;
}

TEST(RegionFromPicture, TransparentPixelsOfTheSplashAreCut)
{
    const QImage splash = onBlackGround(QImage(QStringLiteral(":/images/splash.png")));
    ASSERT_FALSE(splash.isNull());
    const QRegion shape = RegionFromPicture(splash, qRgb(0, 0, 0));
    qint64 visible = 0;
    for (const QRect& r : shape)
        visible += static_cast<qint64>(r.width()) * r.height();
    // The picture has 324 * 465 = 150660 pixels; 10446 are cut away and 140214 stay. Adding up the
    // areas is exact because the rectangles of a QRegion do not overlap.
    EXPECT_EQ(visible, 324 * 465 - 10446);
    EXPECT_FALSE(shape.contains(QPoint(0, 0))); // a rounded corner
    EXPECT_TRUE(shape.contains(QPoint(162, 232)));
}

TEST(RegionFromPicture, TheSeeThroughPictureMatchesTheShapePixelForPixel)
{
    // What a translucent window shows must be exactly where its clicks land.
    const QImage splash = onBlackGround(QImage(QStringLiteral(":/images/splash.png")));
    const QRegion shape = RegionFromPicture(splash, qRgb(0, 0, 0));
    const QImage cut = cutAlongShape(splash, qRgb(0, 0, 0));
    ASSERT_EQ(cut.size(), splash.size());
    int mismatches = 0;
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x) {
            const int alpha = qAlpha(cut.pixel(x, y));
            // A pixel must be fully opaque inside the shape and fully transparent outside it; a
            // half-transparent one is a mismatch wherever it lies. The colour check below masks
            // off the alpha byte and compares only red, green and blue.
            if ((alpha == 255) != shape.contains(QPoint(x, y)) || (alpha != 0 && alpha != 255))
                ++mismatches;
            else if (alpha == 255 && (cut.pixel(x, y) & 0xFFFFFFu) != (splash.pixel(x, y) & 0xFFFFFFu))
                ++mismatches; // the book's own colours stay
        }
    EXPECT_EQ(mismatches, 0);
}

TEST(StartupRules, SystemVersionRule)
{
    EXPECT_TRUE(refusalForSystemVersion(4, 0).has_value());
    EXPECT_EQ(refusalForSystemVersion(4, 0)->title, QStringLiteral("От авторов..."));
    EXPECT_EQ(refusalForSystemVersion(4, 0)->text,
              QStringLiteral("К сожалению Windows 95, не поддерживается.\r\nпопробуйте Windows 98, 2000 или XP"));
    // The minor number decides here: 4.0 is refused and 4.10 is not, so a rule looking at the
    // major number alone would be wrong.
    EXPECT_FALSE(refusalForSystemVersion(4, 10).has_value());
    EXPECT_FALSE(refusalForSystemVersion(5, 0).has_value());
    // Only the leading major and minor numbers count, so "6.1.0-18-amd64" gives 6 and 1; a missing
    // minor number reads as 0.
    EXPECT_EQ(systemVersionFrom(QStringLiteral("6.1.0-18-amd64")), (std::pair{6, 1}));
    EXPECT_EQ(systemVersionFrom(QStringLiteral("5")), (std::pair{5, 0}));
}

class SupportFiles : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(SupportFiles, FirstStartMovesTheModulesAndLaterStartsLeaveThemAlone)
{
    // Named here, not taken from the program's own list, so a module dropped from that list
    // is noticed.
    const QStringList shipped{QStringLiteral("eng.lng"),
                              QStringLiteral("rus.lng"),
                              QStringLiteral("tl.lng"),
                              QStringLiteral("fr.lng"),
                              QStringLiteral("de.lng"),
                              QStringLiteral("5.lng")};
    // These are removed from the language folder by name. A file that is on neither list, such as
    // mine.lng below, has to survive.
    const QStringList retired{
        QStringLiteral("1.lng"), QStringLiteral("2.lng"), QStringLiteral("3.lng"), QStringLiteral("4.lng")};
    for (const QString& name : shipped)
        test::writeBytes(path(name), "[general]\r\nlang=" + name.toUtf8() + "\r\n");
    // The language folder exists before the first install, so the install must also cope with a
    // folder that is already there and has files in it.
    QDir(folder.path()).mkdir(QStringLiteral("language"));
    for (const QString& name : retired)
        test::writeBytes(path(QStringLiteral("language/") + name), "old");
    test::writeBytes(path(QStringLiteral("language/mine.lng")), "mine");

    installSupportFiles(ReaderFolders::portable(folder.path(), folder.path()));
    for (const QString& name : shipped) {
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("language/") + name))) << name.toStdString();
        EXPECT_FALSE(QFile::exists(path(name))) << name.toStdString();
    }
    for (const QString& name : retired)
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("language/") + name))) << name.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("language/mine.lng"))));

    // Second start: a reader's edited module stays; a newer one beside the program does not
    // replace it, but is removed all the same.
    test::writeBytes(path(QStringLiteral("language/eng.lng")), "edited");
    // Run first with no module beside the program and then with a newer one there; the reader's
    // edit has to outlast both.
    installSupportFiles(ReaderFolders::portable(folder.path(), folder.path()));
    EXPECT_EQ(test::readBytes(path(QStringLiteral("language/eng.lng"))), "edited");
    test::writeBytes(path(QStringLiteral("eng.lng")), "newer");
    installSupportFiles(ReaderFolders::portable(folder.path(), folder.path()));
    EXPECT_EQ(test::readBytes(path(QStringLiteral("language/eng.lng"))), "edited");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("eng.lng"))));
}

// An installed program: <prefix>/bin and <prefix>/share/tarvil-rubai, both read-only to the
// reader, with the XDG folders in a home of the test's own.
class InstalledProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("usr/bin"));
        QDir(root.path()).mkpath(QStringLiteral("usr/share/tarvil-rubai/language"));
        QDir(root.path()).mkpath(QStringLiteral("work"));
        // Each file holds its own name after "shipped", so a test can tell an installed text from
        // one the reader has edited.
        for (const QString& name : shippedModuleNames())
            test::writeBytes(at(QStringLiteral("usr/share/tarvil-rubai/language/") + name), "shipped " + name.toUtf8());
        // The environment belongs to the whole process, so TearDown has to clear these; otherwise
        // later tests would be pointed at a folder that has been deleted.
        qputenv("XDG_CONFIG_HOME", at(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", at(QStringLiteral("data")).toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }
    QString at(const QString& relative) const { return root.filePath(relative); }
    QTemporaryDir root;
};

TEST_F(InstalledProgram, KeepsTheReadersFilesUnderTheXdgFoldersAndTheBookmarksInTheWorkingFolder)
{
    const ReaderFolders installed = readerFoldersFor(at(QStringLiteral("usr/bin")), at(QStringLiteral("work")));
    EXPECT_EQ(installed.settings, at(QStringLiteral("config/tarvil-rubai")));
    EXPECT_EQ(installed.languages, at(QStringLiteral("data/tarvil-rubai/language")));
    EXPECT_EQ(installed.bookmarks, at(QStringLiteral("work")));
    // No vorn.txt is created in this tree, so the path is worked out without the file having to
    // exist.
    EXPECT_EQ(installed.helpFile, at(QStringLiteral("usr/share/tarvil-rubai/vorn.txt")));
    EXPECT_FALSE(installed.movesShippedModules);

    // A folder named bin with nothing shipped beside it is a portable copy like any other.
    QDir(root.path()).mkpath(QStringLiteral("portable/bin"));
    // Nothing was made at portable/share, and that alone sets this folder apart from usr/bin
    // above.
    const QString portableFolder = at(QStringLiteral("portable/bin"));
    const ReaderFolders portable = readerFoldersFor(portableFolder, at(QStringLiteral("work")));
    EXPECT_EQ(portable.settings, portableFolder);
    EXPECT_EQ(portable.languages, portableFolder + QStringLiteral("/language"));
    EXPECT_EQ(portable.helpFile, portableFolder + QStringLiteral("/vorn.txt"));
    EXPECT_TRUE(portable.movesShippedModules);
}

TEST_F(InstalledProgram, ReadOnlyFoldersSendTheFilesToTheXdgFolders)
{
    // A folder without write permission, or for root, who may write in any folder, a disk
    // mounted read-only.
    const QString readOnly = at(QStringLiteral("readonly"));
    QDir(root.path()).mkpath(QStringLiteral("readonly"));
    test::SmallDisk disk(readOnly);
    // Permission bits do not stop root from writing, so root needs the read-only mount and other
    // users get by with the bits.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot && !disk.mount())
        GTEST_SKIP() << "root without the right to mount";
    // Made after the mount, which would otherwise hide it, and before writing is shut off, which
    // would prevent it.
    QDir(readOnly).mkpath(QStringLiteral("language"));
    if (asRoot)
        ASSERT_TRUE(disk.makeReadOnly());
    else
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const ReaderFolders folders = readerFoldersFor(readOnly, readOnly);
    EXPECT_EQ(folders.settings, at(QStringLiteral("config/tarvil-rubai")));
    EXPECT_EQ(folders.languages, at(QStringLiteral("data/tarvil-rubai/language")));
    EXPECT_EQ(folders.bookmarks, at(QStringLiteral("data/tarvil-rubai"))); // the working folder is read-only too
    // The order is part of the check: the language subfolder comes before the folder itself.
    EXPECT_EQ(folders.shippedModules, (QStringList{readOnly + QStringLiteral("/language"), readOnly}));
    // Without write permission on the folder, the temporary tree could not be deleted afterwards.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Started in a folder the reader cannot write, which may hold their bookmark file: it is
// read there, and written there when it can be; else the bookmarks go to the XDG data
// folder, and the file in the working folder is read until one has been written there.
TEST_F(InstalledProgram, ABookmarkFileInAWorkingFolderThatCannotBeWrittenIsReadAndKept)
{
    const QString work = at(QStringLiteral("work"));
    const QString inWork = work + QStringLiteral("/qelbmark.dat");
    const QString data = at(QStringLiteral("data/tarvil-rubai"));
    const QString inData = data + QStringLiteral("/qelbmark.dat");
    // Restores write permission on every way out of the test, so that the temporary tree can be
    // removed.
    const auto unlock = qScopeGuard(
        [&] { QFile::setPermissions(work, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });
    // Prepares the working folder afresh and returns the folders chosen for it. An empty argument
    // means no bookmark file, "writable" a file its owner may write, and any other text a file
    // that can only be read.
    const auto foldersIn = [&](const QString& bookmarkFile) {
        // An earlier call left the folder locked, and deleting a file needs write permission on
        // its folder, not on the file.
        QFile::setPermissions(work, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::remove(inWork);
        if (!bookmarkFile.isEmpty()) {
            test::writeBytes(inWork, "\" 5\"\r\n");
            QFile::setPermissions(inWork,
                                  bookmarkFile == QStringLiteral("writable")
                                      ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      : QFileDevice::ReadOwner);
        }
        // Locked last, since the bookmark file could not be created in a folder that is already
        // read-only.
        QFile::setPermissions(work, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Lives until readerFoldersFor has returned, so the choice is made while it is in force,
        // and the writes further down come after it has gone.
        const test::RootObeysPermissions rights;
        EXPECT_TRUE(rights.holds());
        return readerFoldersFor(at(QStringLiteral("usr/bin")), work);
    };

    const ReaderFolders writable = foldersIn(QStringLiteral("writable"));
    EXPECT_EQ(writable.bookmarks, work);
    EXPECT_EQ(writable.bookmarkFileToRead(), inWork);

    const ReaderFolders readOnly = foldersIn(QStringLiteral("read-only"));
    EXPECT_EQ(readOnly.bookmarks, data);
    EXPECT_EQ(readOnly.bookmarkFileToRead(), inWork);
    // The same readOnly value is asked again once a file has appeared here, so bookmarkFileToRead
    // has to look at the disk on each call and not keep its first answer.
    QDir().mkpath(data);
    test::writeBytes(inData, "\" 5\"\r\n\" 7\"\r\n");
    EXPECT_EQ(readOnly.bookmarkFileToRead(), inData); // what was written since, not the old file

    QFile::remove(inData);
    const ReaderFolders none = foldersIn(QString());
    EXPECT_EQ(none.bookmarks, data);
    // Neither folder holds a bookmark file now, so the path returned may name a file that does not
    // exist yet.
    EXPECT_EQ(none.bookmarkFileToRead(), inData);
}

TEST_F(InstalledProgram, SeedsTheReadersLanguageFolderAndLeavesTheInstalledFilesAndTheReadersEditsAlone)
{
    const ReaderFolders folders = readerFoldersFor(at(QStringLiteral("usr/bin")), at(QStringLiteral("work")));
    installSupportFiles(folders);
    // SetUp creates no config folder, so it has to come from the calls above.
    EXPECT_TRUE(QFileInfo(folders.settings).isDir());
    for (const QString& name : shippedModuleNames()) {
        EXPECT_EQ(test::readBytes(folders.languages + QLatin1Char('/') + name), "shipped " + name.toUtf8());
        EXPECT_TRUE(QFile::exists(at(QStringLiteral("usr/share/tarvil-rubai/language/") + name)));
    }
    // An upgrade brings a newer module; the reader's copy, edited or not, stays theirs.
    test::writeBytes(folders.languages + QStringLiteral("/eng.lng"), "edited");
    test::writeBytes(folders.languages + QStringLiteral("/mine.lng"), "mine");
    test::writeBytes(at(QStringLiteral("usr/share/tarvil-rubai/language/eng.lng")), "newer");
    QFile::remove(folders.languages + QStringLiteral("/de.lng"));
    // One module is edited and another missing in the same folder, so the install must decide file
    // by file; skipping a folder that already exists would leave de.lng out.
    installSupportFiles(folders);
    EXPECT_EQ(test::readBytes(folders.languages + QStringLiteral("/eng.lng")), "edited");
    EXPECT_EQ(test::readBytes(folders.languages + QStringLiteral("/mine.lng")), "mine");
    EXPECT_EQ(test::readBytes(folders.languages + QStringLiteral("/de.lng")), "shipped de.lng"); // put back
}

TEST(TipPlacement, ATipStaysOnTheScreenAndALargerOneStartsAtItsEdge)
{
    const QRect screen(0, 0, 800, 600);
    // For the second case, 700 + 200 passes 800, so x becomes 800 - 200 = 600, and 580 + 50 passes
    // 600, so y becomes 600 - 50 = 550. For a tip 900 wide the same sum gives -100, and there the
    // left edge wins with 0. The last case shows the axes are handled apart: x moves to 0 while y
    // stays at 300.
    const struct
    {
        QPoint wanted;
        QSize size;
        QPoint placed;
    } cases[] = {
        {{100, 100}, {200, 50}, {100, 100}}, // fits where it is
        {{700, 580}, {200, 50}, {600, 550}}, // pushed back inside from the right and bottom
        {{-30, -10}, {200, 50}, {0, 0}},
        {{50, 50}, {900, 700}, {0, 0}}, // larger than the screen: its top-left on the edge
        {{-50, 300}, {900, 40}, {0, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keepTipOnScreen(c.wanted, c.size, screen), c.placed) << c.wanted.x() << ',' << c.wanted.y();
}

} // namespace
} // namespace rubai
