// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReaderFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace rubai {
namespace {

// Asked of the system rather than read from permission bits: it also sees a read-only mount.
// The effective ids and rights decide, as they do when the file is opened.
bool mayAccess(const QString& path, int mode)
{
    return !path.isEmpty() && ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

bool canWriteIn(const QString& folder) { return mayAccess(folder, W_OK | X_OK); }

QString xdgFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + QLatin1Char('/') + installedName();
}

} // namespace

QString installedName() { return QStringLiteral("tarvil-rubai"); }

QString bookmarkFileName() { return QStringLiteral("qelbmark.dat"); }

QString ReaderFolders::bookmarkFileToRead() const
{
    const QString written = bookmarks + QLatin1Char('/') + bookmarkFileName();
    if (startingBookmarks.isEmpty() || QFileInfo::exists(written))
        return written;
    return startingBookmarks + QLatin1Char('/') + bookmarkFileName();
}

QString installedDataFolder(const QString& programFolder)
{
    const QDir program(programFolder);
    if (program.dirName() != QStringLiteral("bin"))
        return {};
    const QString data =
        QDir::cleanPath(program.filePath(QStringLiteral("../share/")) + QLatin1Char('/') + installedName());
    return QFileInfo(data + QStringLiteral("/language")).isDir() ? data : QString();
}

ReaderFolders ReaderFolders::portable(const QString& programFolder, const QString& workingFolder)
{
    ReaderFolders folders;
    folders.settings = programFolder;
    folders.languages = programFolder + QStringLiteral("/language");
    folders.bookmarks = workingFolder;
    folders.helpFile = programFolder + QStringLiteral("/vorn.txt");
    folders.shippedModules = {programFolder};
    folders.movesShippedModules = true;
    return folders;
}

ReaderFolders readerFoldersFor(const QString& programFolder, const QString& workingFolder)
{
    const QString installedData = installedDataFolder(programFolder);
    if (installedData.isEmpty() && canWriteIn(programFolder))
        return ReaderFolders::portable(programFolder, workingFolder);

    ReaderFolders folders;
    const QString data = xdgFolder(QStandardPaths::GenericDataLocation);
    folders.settings = xdgFolder(QStandardPaths::GenericConfigLocation);
    folders.languages = data + QStringLiteral("/language");
    // A bookmark file that can be written is written where it is, even in a folder that
    // cannot; one that cannot is still read until the bookmarks have been written elsewhere.
    const QString startingFile = workingFolder + QLatin1Char('/') + bookmarkFileName();
    if (canWriteIn(workingFolder) || mayAccess(startingFile, W_OK)) {
        folders.bookmarks = workingFolder;
    } else {
        folders.bookmarks = data;
        if (QFileInfo::exists(startingFile))
            folders.startingBookmarks = workingFolder;
    }
    folders.movesShippedModules = false;
    if (!installedData.isEmpty()) {
        folders.helpFile = installedData + QStringLiteral("/vorn.txt");
        folders.shippedModules = {installedData + QStringLiteral("/language")};
    } else {
        // A portable copy on a read-only medium: its modules may still sit beside it, or
        // already in its own language folder.
        folders.helpFile = programFolder + QStringLiteral("/vorn.txt");
        folders.shippedModules = {programFolder + QStringLiteral("/language"), programFolder};
    }
    return folders;
}

} // namespace rubai
