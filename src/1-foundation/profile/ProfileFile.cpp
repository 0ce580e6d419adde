// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/ProfileFile.h"

#include "profile/ProfileText.h"
#include "profile/WholeFile.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <vector>

namespace rubai {
namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// One line of the file as it stands on disk, and what it is, as a write sees it: names are
// decoded only when the write compares them.
struct Line
{
    QByteArray bytes;      // without its line end
    QByteArray terminator; // "\r\n", "\n" or empty for a last line without one
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    QByteArray nameBytes;  // section or key name, blanks around it dropped
    qsizetype equals = -1; // where the value of a key line starts, less one

    QString name() const { return decodeProfileLine(nameBytes).trimmed(); }
};

QString valueText(const QByteArray& valueBytes)
{
    QString text = decodeProfileLine(valueBytes).trimmed();
    // A value in a pair of quotation marks loses them.
    if (text.size() >= 2 && (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\'')) &&
        text.back() == text.front())
        text = text.mid(1, text.size() - 2);
    return text;
}

// The text a read returns: the value or the default, cut to the caller's buffer, which
// holds the terminator of a C string too.
QString deliveredText(const std::optional<QString>& found, const QString& defaultValue, int bufferSize)
{
    return found.value_or(defaultValue).left(std::max(0, bufferSize - 1));
}

Line classify(QByteArray bytes, QByteArray terminator, bool firstLine)
{
    Line line;
    line.bytes = std::move(bytes);
    line.terminator = std::move(terminator);
    QByteArray text = line.bytes;
    if (firstLine && text.startsWith(kByteOrderMark))
        text.remove(0, kByteOrderMark.size()); // an editor's mark; it stays in the bytes
    const qsizetype offset = line.bytes.size() - text.size();
    const QByteArray trimmed = text.trimmed();
    if (trimmed.startsWith('[')) {
        const qsizetype close = trimmed.indexOf(']');
        line.kind = Line::Kind::Section;
        line.nameBytes = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
        return line;
    }
    const qsizetype equals = text.indexOf('=');
    if (equals >= 0 && !text.left(equals).trimmed().isEmpty()) {
        line.kind = Line::Kind::Key;
        line.nameBytes = text.left(equals).trimmed();
        line.equals = offset + equals;
    }
    return line;
}

// Calls visit(line) for every line in turn until it returns false.
// Where the line starting at start ends: its text runs to contentEnd, the next line starts
// at next. A line ends at LF, at CR LF, or at a CR alone, as files from old machines end them.
struct LineBreak
{
    qsizetype contentEnd;
    qsizetype next;
};
LineBreak lineBreakFrom(QByteArrayView bytes, qsizetype start, qsizetype end)
{
    const char* const first = bytes.data() + start;
    const char* const last = bytes.data() + end;
    const char* const found = std::find_if(first, last, [](char c) { return c == '\n' || c == '\r'; });
    const qsizetype at = start + (found - first);
    if (found == last)
        return {end, end};
    if (*found == '\r' && at + 1 < end && bytes[at + 1] == '\n')
        return {at, at + 2};
    return {at, at + 1};
}

template <typename Visit> void forEachLine(const QByteArray& bytes, Visit visit)
{
    qsizetype start = 0;
    bool firstLine = true;
    while (start < bytes.size()) {
        const LineBreak lineBreak = lineBreakFrom(bytes, start, bytes.size());
        const QByteArray terminator = bytes.mid(lineBreak.contentEnd, lineBreak.next - lineBreak.contentEnd);
        if (!visit(classify(bytes.mid(start, lineBreak.contentEnd - start), terminator, firstLine)))
            return;
        firstLine = false;
        start = lineBreak.next;
    }
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isSection(const Line& line, const QString& section)
{
    return line.kind == Line::Kind::Section && sameName(line.name(), section);
}

bool isKey(const Line& line, const QString& key) { return line.kind == Line::Kind::Key && sameName(line.name(), key); }

// The first section of that name: the index of its header and one past its last line.
std::optional<std::pair<std::size_t, std::size_t>> findSection(const std::vector<Line>& lines, const QString& section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isSection(lines[i], section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Kind::Section)
            ++end;
        return std::pair{i, end};
    }
    return std::nullopt;
}

// A line this program adds.
Line addedLine(const QByteArray& bytes)
{
    Line line;
    line.bytes = bytes;
    line.terminator = kLineEnd;
    return line;
}

} // namespace

bool ProfileFile::isOneLine(const QString& text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

QString ProfileFile::read(const QString& section, const QString& key, const QString& defaultValue, int bufferSize) const
{
    // One reader of the rules for single lookups and batches alike.
    return ProfileSnapshot(m_path).read(section, key, defaultValue, bufferSize);
}

bool ProfileFile::write(const QString& section, const QString& key, const QString& value) const
{
    // A line break inside a value would add lines of its own, or a section, to the file.
    if (!isOneLine(section) || !isOneLine(key) || !isOneLine(value))
        return false;
    std::vector<Line> lines;
    if (const auto bytes = readAll(m_path))
        forEachLine(*bytes, [&lines](Line line) {
            lines.push_back(std::move(line));
            return true;
        });
    const QByteArray keyLine = key.toUtf8() + '=' + value.toUtf8();

    // A line we add after another needs that one to end first.
    const auto endLine = [&lines](std::size_t index) {
        if (lines[index].terminator.isEmpty())
            lines[index].terminator = kLineEnd;
    };

    if (const auto range = findSection(lines, section)) {
        std::optional<std::size_t> at;
        for (std::size_t i = range->first + 1; i < range->second && !at; ++i)
            if (isKey(lines[i], key))
                at = i;
        if (at) {
            // Keep the key as written in the file; only the value changes. The line is
            // written out as UTF-8 as a whole, so it never mixes two encodings.
            Line& line = lines[*at];
            line.bytes = decodeProfileLine(line.bytes.left(line.equals + 1)).toUtf8() + value.toUtf8();
        } else {
            std::size_t last = range->second - 1;
            while (last > range->first && lines[last].bytes.trimmed().isEmpty())
                --last; // new keys go after the section's last entry, before blank lines
            endLine(last);
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), addedLine(keyLine));
        }
    } else {
        if (!lines.empty())
            endLine(lines.size() - 1);
        lines.push_back(addedLine('[' + section.toUtf8() + ']'));
        lines.push_back(addedLine(keyLine));
    }

    QByteArray bytes;
    for (const Line& line : lines)
        bytes += line.bytes + line.terminator;
    // The settings are only ever replaced whole: a folder that takes no new file is not
    // written in, and the old file stays as it is.
    return !replaceFile(m_path, bytes, InPlace::Never).has_value();
}

namespace {

// A section or key name as the snapshot compares it: case-folded, as UTF-8.
QByteArray foldedName(const QString& name) { return name.toCaseFolded().toUtf8(); }

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<uchar>(c) < 0x80; });
}

// Whether a name as it stands in the file is the folded name wanted. Names in plain ASCII,
// nearly all of them, are compared where they stand, without being decoded.
bool isWantedName(QByteArrayView nameBytes, const QByteArray& wanted)
{
    if (isAscii(nameBytes))
        return nameBytes.size() == wanted.size() &&
               qstrnicmp(nameBytes.data(), nameBytes.size(), wanted.constData(), wanted.size()) == 0;
    return foldedName(decodeProfileLine(nameBytes.toByteArray()).trimmed()) == wanted;
}

// Calls visit(line, lineStart) for each line of bytes[start, end) without its line end, the
// way the file's own reader splits lines, until visit returns false.
template <typename Visit> void forEachLineView(QByteArrayView bytes, qsizetype start, qsizetype end, Visit visit)
{
    while (start < end) {
        const LineBreak lineBreak = lineBreakFrom(bytes, start, end);
        if (!visit(bytes.sliced(start, lineBreak.contentEnd - start), start))
            return;
        start = lineBreak.next;
    }
}

// The name and value of a key line; an empty name for any other line.
struct KeyLine
{
    QByteArrayView name;
    QByteArrayView value;
};
KeyLine keyLine(QByteArrayView line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return {};
    return {line.first(equals).trimmed(), line.sliced(equals + 1)};
}

} // namespace

ProfileSnapshot::ProfileSnapshot(const QString& path)
{
    if (auto bytes = readAll(path))
        m_bytes = std::move(*bytes);
    const QByteArrayView all(m_bytes);
    const qsizetype first = all.startsWith(QByteArrayView(kByteOrderMark)) ? kByteOrderMark.size() : 0;
    bool keeping = false; // whether the section being passed is the first of its name
    forEachLineView(all, first, all.size(), [&](QByteArrayView line, qsizetype lineStart) {
        const QByteArrayView text = line.trimmed();
        if (!text.startsWith('['))
            return true;
        if (keeping)
            m_sections.back().bodyEnd = lineStart;
        const qsizetype close = text.indexOf(']');
        const QByteArrayView nameBytes = text.sliced(1, (close < 0 ? text.size() : close) - 1).trimmed();
        const QByteArray name = foldedName(decodeProfileLine(nameBytes.toByteArray()).trimmed());
        keeping = std::none_of(
            m_sections.begin(), m_sections.end(), [&name](const Section& seen) { return seen.foldedName == name; });
        if (keeping) {
            m_sections.push_back({name, lineBreakFrom(all, lineStart, all.size()).next, all.size()});
        }
        return true;
    });
}

const ProfileSnapshot::Section* ProfileSnapshot::findSection(const QString& name) const
{
    const QByteArray folded = foldedName(name);
    for (const Section& section : m_sections)
        if (section.foldedName == folded)
            return &section;
    return nullptr;
}

QString ProfileSnapshot::read(const QString& section, const QString& key, const QString& defaultValue,
                              int bufferSize) const
{
    return read(section, QStringList{key}, bufferSize).value(key, deliveredText({}, defaultValue, bufferSize));
}

QHash<QString, QString> ProfileSnapshot::read(const QString& section, const QStringList& keys, int bufferSize) const
{
    QHash<QString, QString> found;
    const Section* place = findSection(section);
    if (!place)
        return found;
    std::vector<std::pair<QString, QByteArray>> wanted; // key as asked, and folded
    for (const QString& key : keys)
        wanted.emplace_back(key, foldedName(key));
    forEachLineView(QByteArrayView(m_bytes), place->bodyStart, place->bodyEnd, [&](QByteArrayView line, qsizetype) {
        const KeyLine entry = keyLine(line);
        if (entry.name.isEmpty())
            return true;
        // The first matching key wins: it is found and no longer wanted, under every spelling
        // of its name the caller asked for.
        std::optional<QString> value;
        std::erase_if(wanted, [&](const std::pair<QString, QByteArray>& name) {
            if (!isWantedName(entry.name, name.second))
                return false;
            if (!value)
                value = deliveredText(valueText(entry.value.toByteArray()), {}, bufferSize);
            found.insert(name.first, *value);
            return true;
        });
        return !wanted.empty();
    });
    return found;
}

} // namespace rubai
