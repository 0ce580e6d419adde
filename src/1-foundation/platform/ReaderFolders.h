// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace rubai {

// Where the program finds its support files and keeps the reader's files.
//
// A portable copy (a folder holding the program, run from anywhere) keeps everything beside
// the program, as it always has: qel2.ini and the language folder in the program's folder,
// the bookmarks in the working folder.
//
// An installed copy (the program in <prefix>/bin with <prefix>/share/tarvil-rubai beside it),
// or a portable copy whose folder cannot be written, never writes beside the program:
// qel2.ini lives in $XDG_CONFIG_HOME/tarvil-rubai, the language folder in
// $XDG_DATA_HOME/tarvil-rubai/language (seeded from the shipped modules, so a reader can add
// modules there), and the bookmarks in the working folder unless neither it nor a bookmark
// file in it can be written, in which case they go to $XDG_DATA_HOME/tarvil-rubai; a bookmark
// file the reader already has in the working folder is read until one is written there.
struct ReaderFolders
{
    QString settings;  // holds qel2.ini
    QString languages; // the language folder the reader chooses modules from
    QString bookmarks; // holds qelbmark.dat: the bookmarks are written there
    // The working folder, when it holds a bookmark file that cannot be written and the
    // bookmarks go elsewhere; empty otherwise.
    QString startingBookmarks;
    QString helpFile; // the help text the Help command opens
    // Where start-up takes the shipped language modules from, in order; a module already in
    // the language folder is never overwritten.
    QStringList shippedModules;
    // Whether the shipped modules beside the program are moved (a portable copy) or only
    // copied (an installed one, whose files are not ours to delete).
    bool movesShippedModules = true;

    // Everything beside the program, bookmarks in the working folder.
    static ReaderFolders portable(const QString& programFolder, const QString& workingFolder);

    // The bookmark file to read: the one in `bookmarks`, or while there is none there yet,
    // the reader's own in the working folder.
    QString bookmarkFileToRead() const;
};

// The bookmark file's name, in whichever folder holds it.
QString bookmarkFileName();

// The folder name under the XDG folders, and under <prefix>/share.
QString installedName();

// <prefix>/share/tarvil-rubai for a program in <prefix>/bin when the shipped files are there;
// empty for a portable copy.
QString installedDataFolder(const QString& programFolder);

// The rule above for a program in programFolder started in workingFolder. The XDG folders
// come from the environment (QStandardPaths), so tests point them at temporary folders.
ReaderFolders readerFoldersFor(const QString& programFolder, const QString& workingFolder);

} // namespace rubai
