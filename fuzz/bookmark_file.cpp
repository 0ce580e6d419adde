// SPDX-License-Identifier: GPL-3.0-or-later
// The bookmark file: any bytes read as a list without a crash, the same from the file as
// from memory; and the list the program writes back reads back exactly, in memory and on disk.
//
// Input: a bookmark file's bytes.

#include "FuzzFiles.h"

#include "search/BookmarkFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    static const QString path = fuzz::scratchPath(QStringLiteral("qelbmark.dat"));
    fuzz::putFile(path, bytes);

    const QStringList bookmarks = rubai::readBookmarkFile(path);
    if (bookmarks != rubai::bookmarksFromBytes(bytes))
        fuzz::fail("the file and its bytes read differently");
    for (const QString& bookmark : bookmarks)
        if (rubai::bookmarkNumber(bookmark) < 0)
            fuzz::fail("a bookmark goes to a negative page", bookmark);

    const QByteArray written = rubai::bookmarkFileBytes(bookmarks);
    const QStringList reread = rubai::bookmarksFromBytes(written);
    if (reread != bookmarks)
        fuzz::fail("written bookmarks read back otherwise",
                   bookmarks.join(QLatin1Char('|')) + QStringLiteral(" / ") + reread.join(QLatin1Char('|')));
    if (const auto fault = rubai::writeBookmarkFile(path, bookmarks))
        fuzz::fail("the bookmark file could not be written", *fault);
    // The bytes on disk are the bytes that read back above.
    if (fuzz::fileBytes(path) != written)
        fuzz::fail("the bookmark file on disk reads back otherwise");
    return 0;
}
