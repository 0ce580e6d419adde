// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/BookmarkFile.h"

#include "profile/WholeFile.h"

#include "book/SpreadNavigation.h"
#include "platform/ReaderFolders.h"
#include "profile/ProfileText.h"

#include <QFile>

#include <algorithm>

namespace rubai {
namespace {

const QByteArray kUtf8ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// A bookmark is a page number as the spread shows it; anything much longer is not one of
// ours (a pasted paragraph, a stray file) and would only fill the list with noise.
constexpr qsizetype kLongestBookmark = 64;

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Text that can stand in the list and be written back in the file's format: no control
// characters (binary garbage), nothing undecodable, no quote of its own.
bool isKeepable(const QString& text)
{
    if (text.isEmpty() || text.size() > kLongestBookmark)
        return false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QChar::ReplacementCharacter)
            return false;
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Other_PrivateUse: return false;
        default: break;
        }
    }
    return true;
}

// A hand-written bare number is taken as the page it names, in the form the program writes,
// so that adding that spread later finds it instead of adding it twice.
QString unquotedBookmark(const QString& text)
{
    bool digitsOnly = !text.isEmpty();
    for (const QChar c : text)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    bool fits = false;
    const int number = digitsOnly ? text.toInt(&fits) : 0;
    return fits ? pageCaption(number) : text;
}

// One line: fields separated by commas, as Basic's own reader takes them. A quoted field is
// the text between its quotes, unchanged (leading blanks included); without a closing quote
// it runs to the end of the line. An unquoted field is its text without surrounding blanks.
void readLine(const QString& line, QStringList& bookmarks)
{
    const qsizetype end = line.size();
    qsizetype at = 0;
    while (at < end) {
        while (at < end && isBlank(line.at(at)))
            ++at;
        QString field;
        if (at < end && line.at(at) == QLatin1Char('"')) {
            const qsizetype close = line.indexOf(QLatin1Char('"'), at + 1);
            field = close < 0 ? withoutTrailingBlanks(line.mid(at + 1)) : line.mid(at + 1, close - at - 1);
            at = close < 0 ? end : close + 1;
            // Whatever follows the closing quote up to the next comma belongs to no field.
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), at);
            field = unquotedBookmark(line.mid(at, comma < 0 ? -1 : comma - at).trimmed());
        }
        if (isKeepable(field))
            bookmarks.append(field);
        const qsizetype comma = line.indexOf(QLatin1Char(','), at);
        if (comma < 0)
            break;
        at = comma + 1;
    }
}

bool writeWhole(QIODevice& device, const QByteArray& bytes) { return device.write(bytes) == bytes.size(); }

} // namespace

QString bookmarkFilePath(const QString& folder) { return folder + QLatin1Char('/') + bookmarkFileName(); }

QStringList bookmarksFromBytes(const QByteArray& bytes)
{
    QByteArrayView rest(bytes);
    if (rest.startsWith(kUtf8ByteOrderMark))
        rest = rest.sliced(kUtf8ByteOrderMark.size());
    QStringList bookmarks;
    // CR LF, a bare LF (a file edited elsewhere) and a bare CR all end a line; the empty
    // lines this makes between CR and LF are skipped like any blank line.
    while (!rest.isEmpty()) {
        qsizetype lineEnd = 0;
        while (lineEnd < rest.size() && rest[lineEnd] != '\n' && rest[lineEnd] != '\r')
            ++lineEnd;
        readLine(decodeProfileLine(rest.first(lineEnd).toByteArray()), bookmarks);
        rest = rest.sliced(std::min(lineEnd + 1, rest.size()));
    }
    return bookmarks;
}

QByteArray bookmarkFileBytes(const QStringList& bookmarks)
{
    QByteArray bytes;
    for (const QString& bookmark : bookmarks)
        bytes += '"' + bookmark.toUtf8() + "\"\r\n";
    return bytes;
}

QStringList readBookmarkFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A read that fails part-way keeps what came before it.
    return bookmarksFromBytes(file.readAll());
}

std::optional<QString> writeBookmarkFile(const QString& path, const QStringList& bookmarks,
                                         const BookmarkWriteStep& write)
{
    const BookmarkWriteStep& step = write ? write : BookmarkWriteStep(writeWhole);
    // A writable bookmark file in a folder that takes no new file is where the reader keeps
    // the bookmarks (an installed copy started in such a folder): it is written over.
    return replaceFile(
        path,
        bookmarkFileBytes(bookmarks).size(),
        [&](QIODevice& device) {
            return std::all_of(bookmarks.begin(), bookmarks.end(), [&](const QString& bookmark) {
                return step(device, bookmarkFileBytes({bookmark}));
            });
        },
        InPlace::WhenFolderRefuses);
}

int bookmarkNumber(const QString& bookmark)
{
    const QString head = bookmark.left(6);
    qsizetype at = 0;
    while (at < head.size() && isBlank(head.at(at)))
        ++at;
    int number = 0;
    for (; at < head.size() && head.at(at) >= QLatin1Char('0') && head.at(at) <= QLatin1Char('9'); ++at)
        number = number * 10 + (head.at(at).unicode() - '0');
    return number;
}

} // namespace rubai
