// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file: every key a file names reads the same alone and in a batch, whatever
// bytes surround it; a write changes only its own line (or adds its key or section) and
// leaves every other line of the file byte for byte as it was.
//
// Input: a first line "section TAB key TAB value" for the write, then the file's bytes.

#include "FuzzFiles.h"

#include "profile/ProfileFile.h"
#include "profile/ProfileText.h"

#include <QList>
#include <QStringList>

#include <utility>
#include <vector>

namespace {

using rubai::ProfileFile;
using rubai::ProfileSnapshot;

// Enough names to reach every kind of line without making a run slow.
constexpr qsizetype kMostNames = 32;
const QString kAbsent = QStringLiteral("<absent>");

struct Names
{
    QStringList sections;    // in file order, each once
    QList<QStringList> keys; // the key names under each
};

// The section and key names the file holds, found by a plain reading of the lines (not the
// reader's own), so the reader is asked for names it might otherwise step over.
Names namesIn(const QByteArray& bytes)
{
    Names names;
    qsizetype count = 0;
    qsizetype current = -1;
    QByteArray unified = bytes;
    unified.replace("\r\n", "\n").replace('\r', '\n'); // a lone CR ends a line too
    for (const QByteArray& raw : unified.split('\n')) {
        if (count >= kMostNames)
            break;
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            const QString name = rubai::decodeProfileLine(line.mid(1, close < 0 ? -1 : close - 1)).trimmed();
            current = names.sections.indexOf(name);
            if (current < 0) {
                names.sections.append(name);
                names.keys.append(QStringList());
                current = names.sections.size() - 1;
            }
            ++count;
        } else if (const qsizetype equals = line.indexOf('='); equals > 0 && current >= 0) {
            const QString key = rubai::decodeProfileLine(line.left(equals)).trimmed();
            if (!key.isEmpty() && !names.keys[current].contains(key)) {
                names.keys[current].append(key);
                ++count;
            }
        }
    }
    return names;
}

// Every name the file holds reads alike alone from the snapshot, in a batch, and (for the
// first name only: a file read builds a snapshot of its own, the slow part of a run) from the
// file itself; no read gives more than its buffer holds.
void checkReads(const QString& path, const ProfileSnapshot& snapshot, const Names& names, int bufferSize)
{
    bool fileRead = false;
    for (qsizetype s = 0; s < names.sections.size(); ++s) {
        const QString& section = names.sections[s];
        const QHash<QString, QString> batch = snapshot.read(section, names.keys[s], bufferSize);
        for (const QString& key : names.keys[s]) {
            const QString single = snapshot.read(section, key, kAbsent, bufferSize);
            if (single.size() > std::max(0, bufferSize - 1))
                fuzz::fail("a read returned more than its buffer holds", key);
            if (!std::exchange(fileRead, true) && ProfileFile(path).read(section, key, kAbsent, bufferSize) != single)
                fuzz::fail("a file read and a snapshot read differ", section + QLatin1Char('/') + key);
            const QString inBatch = batch.value(key, kAbsent.left(std::max(0, bufferSize - 1)));
            if (single != inBatch)
                fuzz::fail("a single read and a batch read differ",
                           section + QLatin1Char('/') + key + QStringLiteral(": ") + single + QStringLiteral(" / ") +
                               inBatch);
        }
    }
}

// The file's lines, each with its line end: LF, CR LF or a CR alone.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (end < bytes.size())
            end += (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
        lines.append(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

QByteArray lineEndOf(const QByteArray& line)
{
    if (line.endsWith("\r\n"))
        return "\r\n";
    if (line.endsWith('\n') || line.endsWith('\r'))
        return line.right(1);
    return {};
}

// Whether the write changed no line but its own: one line changed to end in the new value,
// or the key line added, or the section and the key line added. A last line without a line
// end may gain CR LF, when a line is added after it.
void checkOtherLinesKept(const QByteArray& before, const QByteArray& after, const QString& section, const QString& key,
                         const QString& value)
{
    const QList<QByteArray> oldLines = linesOf(before);
    const QList<QByteArray> newLines = linesOf(after);
    qsizetype prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() && oldLines[prefix] == newLines[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < oldLines.size() - prefix && suffix < newLines.size() - prefix &&
           oldLines[oldLines.size() - 1 - suffix] == newLines[newLines.size() - 1 - suffix])
        ++suffix;
    QList<QByteArray> removed = oldLines.mid(prefix, oldLines.size() - prefix - suffix);
    QList<QByteArray> added = newLines.mid(prefix, newLines.size() - prefix - suffix);
    const QString where = section + QLatin1Char('/') + key + QLatin1Char('=') + value;

    const bool endedLastLine = !removed.isEmpty() && lineEndOf(removed.front()).isEmpty() && added.size() >= 2 &&
                               added.front() == removed.front() + "\r\n";
    if (endedLastLine) {
        if (suffix != 0)
            fuzz::fail("a line without a line end was not the last", where);
        removed.removeFirst();
        added.removeFirst();
    }
    const QByteArray keyLine = key.toUtf8() + '=' + value.toUtf8() + "\r\n";
    if (removed.isEmpty() && added.isEmpty())
        return; // the key held that value already
    if (removed.size() == 1 && added.size() == 1) {
        const QByteArray& line = added.front();
        const QByteArray ending = lineEndOf(removed.front());
        if (!line.endsWith(value.toUtf8() + ending))
            fuzz::fail("the changed line does not end in the new value", where);
        return;
    }
    if (removed.isEmpty() && added.size() == 1) {
        if (added.front() != keyLine)
            fuzz::fail("the added key line is not key=value", where);
        return;
    }
    if (removed.isEmpty() && added.size() == 2) {
        if (added[0] != '[' + section.toUtf8() + "]\r\n" || added[1] != keyLine)
            fuzz::fail("the added section is not [section] and key=value", where);
        if (suffix != 0)
            fuzz::fail("a new section was not added at the end", where);
        return;
    }
    fuzz::fail("a write changed lines other than its own", where);
}

bool survivesUtf8(const QString& text) { return QString::fromUtf8(text.toUtf8()) == text; }

// Names and values that read back as they were written: no blanks around them, nothing that
// makes a line something else, no quotation marks the reader would take off.
bool readsBack(const QString& section, const QString& key, const QString& value)
{
    const auto bare = [](const QString& text) { return text.trimmed() == text && survivesUtf8(text); };
    const bool quoted = value.size() >= 2 &&
                        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
                        value.back() == value.front();
    return !section.isEmpty() && bare(section) && !section.contains(QLatin1Char(']')) && !key.isEmpty() && bare(key) &&
           !key.contains(QLatin1Char('=')) && !key.startsWith(QLatin1Char('[')) && bare(value) && !quoted;
}

void checkWrite(const QString& path, const QByteArray& before, const QString& section, const QString& key,
                const QString& value)
{
    const bool oneLine =
        ProfileFile::isOneLine(section) && ProfileFile::isOneLine(key) && ProfileFile::isOneLine(value);
    const bool written = ProfileFile(path).write(section, key, value);
    const QByteArray after = fuzz::fileBytes(path);
    if (!oneLine) {
        if (written || after != before)
            fuzz::fail("a name or value with a line break was written");
        return;
    }
    if (!written)
        fuzz::fail("a write into a writable file failed");
    checkOtherLinesKept(before, after, section, key, value);
    if (readsBack(section, key, value)) {
        const QString read = ProfileFile(path).read(section, key, kAbsent, 1 << 20);
        if (read != value)
            fuzz::fail("a written value does not read back",
                       section + QLatin1Char('/') + key + QStringLiteral(": ") + value + QStringLiteral(" / ") + read);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);
    const qsizetype newline = input.indexOf('\n');
    const QList<QByteArray> request = (newline < 0 ? input : input.left(newline)).split('\t');
    const QByteArray bytes = newline < 0 ? QByteArray() : input.mid(newline + 1);

    static const QString path = fuzz::scratchPath(QStringLiteral("qel2.ini"));
    fuzz::putFile(path, bytes);
    // A buffer of 1 ... 256 from the request's length, so short buffers are tried too.
    const ProfileSnapshot snapshot(path);
    const Names names = namesIn(bytes);
    checkReads(path, snapshot, names, 1 + static_cast<int>(request.front().size() % 256));
    checkReads(path, snapshot, names, 1 << 20);

    const auto part = [&request](qsizetype i) {
        return i < request.size() ? QString::fromUtf8(request[i]) : QString();
    };
    checkWrite(path, bytes, part(0), part(1), part(2));
    return 0;
}
