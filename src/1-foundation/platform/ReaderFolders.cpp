// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReaderFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace rubai {
namespace {

// access() rather than permission bits: it also sees a read-only mount.
bool canWriteIn(const QString& folder)
{
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString xdgFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + QLatin1Char('/') + installedName();
}

} // namespace

QString installedName() { return QStringLiteral("tarvil-rubai"); }

QString installedDataFolder(const QString& programFolder)
{
    const QDir program(programFolder);
    if (program.dirName() != QStringLiteral("bin"))
        return {};
    const QString data = QDir::cleanPath(program.filePath(QStringLiteral("../share/")) + QLatin1Char('/') + installedName());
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
    folders.bookmarks = canWriteIn(workingFolder) ? workingFolder : data;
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
