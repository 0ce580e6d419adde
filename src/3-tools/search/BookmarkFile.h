// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QIODevice;

namespace rubai {

// The bookmark file in a folder (normally the working folder, see ReaderFolders), one
// bookmark a line: a double quote, the bookmark's text (a left page number as the spread
// shows it, " 7"), a double quote, CR LF.
QString bookmarkFilePath(const QString& folder);

// The bookmarks a file's bytes hold, in file order. Lines the program writes read back
// exactly; hand-edited lines are read as leniently as is safe (see the .cpp), and a line that
// cannot be a bookmark is passed over without losing the lines around it.
QStringList bookmarksFromBytes(const QByteArray& bytes);

// The bytes the program writes for a list of bookmarks; an empty list gives an empty file.
QByteArray bookmarkFileBytes(const QStringList& bookmarks);

// The bookmarks of the file at path; a missing or unreadable file holds none.
QStringList readBookmarkFile(const QString& path);

// Puts bytes on the device; false when they did not all go. Tests pass one that fails
// part-way, as a full disk does.
using BookmarkWriteStep = std::function<bool(QIODevice& device, const QByteArray& bytes)>;

// Replaces the file with the list, all or nothing: the new file takes the old one's place
// only once it is written whole, so a failure, a crash or a kill part-way leaves the previous
// file as it was. A writable file in a folder that takes no new file is written over instead,
// once the disk has room for it, and put back as it was if the write fails. Nothing on
// success, else what went wrong, for the reader.
std::optional<QString> writeBookmarkFile(const QString& path, const QStringList& bookmarks,
                                         const BookmarkWriteStep& write = {});

// The page a bookmark goes to: the whole number at its start, read from its first six
// characters with leading blanks skipped, up to the first character that is not a digit;
// 0 when there is none.
int bookmarkNumber(const QString& bookmark);

} // namespace rubai
