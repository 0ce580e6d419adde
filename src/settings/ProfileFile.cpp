// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ProfileFile.h"

#include "settings/ProfileText.h"

#include <QFile>
#include <QSaveFile>

#include <optional>
#include <vector>

namespace rubai {
namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// One line of the file as it stands on disk, with what it means.
struct Line
{
    QByteArray bytes;      // without its line end
    QByteArray terminator; // "\r\n", "\n" or empty for a last line without one
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    QString name;  // section or key name, trimmed
    QString value; // key value, trimmed and unquoted
};

// A line this program adds; what it means no longer matters once it is placed.
Line plainLine(const QByteArray& bytes)
{
    Line line;
    line.bytes = bytes;
    line.terminator = kLineEnd;
    return line;
}

QString unquoted(const QString& value)
{
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

Line classify(QByteArray bytes, QByteArray terminator)
{
    Line line;
    line.bytes = std::move(bytes);
    line.terminator = std::move(terminator);
    QString text = decodeProfileLine(line.bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1); // an editor's byte-order mark; it stays in the bytes
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        line.kind = Line::Kind::Section;
        line.name = text.mid(1, close < 0 ? -1 : close - 1).trimmed();
        return line;
    }
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals > 0) {
        line.kind = Line::Kind::Key;
        line.name = text.left(equals).trimmed();
        line.value = unquoted(text.mid(equals + 1).trimmed());
    }
    return line;
}

std::vector<Line> parse(const QByteArray& bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        if (newline < 0) {
            lines.push_back(classify(bytes.mid(start), {}));
            break;
        }
        const bool crlf = newline > start && bytes.at(newline - 1) == '\r';
        const qsizetype end = crlf ? newline - 1 : newline;
        lines.push_back(classify(bytes.mid(start, end - start), crlf ? kLineEnd : QByteArrayLiteral("\n")));
        start = newline + 1;
    }
    return lines;
}

std::optional<std::vector<Line>> load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The first section of that name: the index of its header and one past its last line.
std::optional<std::pair<std::size_t, std::size_t>> findSection(const std::vector<Line>& lines,
                                                               const QString& section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Kind::Section || !sameName(lines[i].name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Kind::Section)
            ++end;
        return std::pair{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line>& lines, std::size_t from, std::size_t to,
                                   const QString& key)
{
    for (std::size_t i = from; i < to; ++i) {
        if (lines[i].kind == Line::Kind::Key && sameName(lines[i].name, key))
            return i;
    }
    return std::nullopt;
}

} // namespace

namespace {

// Reading looks only at what it needs: section headers, and the key lines of the first
// matching section. Every other line is passed over without being decoded.
std::optional<QString> findValue(const QByteArray& bytes, const QString& section, const QString& key)
{
    bool inSection = false;
    qsizetype start = 0;
    bool firstLine = true;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        if (firstLine && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        firstLine = false;
        line = line.trimmed();
        if (line.startsWith('[')) {
            if (inSection)
                return std::nullopt; // only the first matching section is searched
            const qsizetype close = line.indexOf(']');
            inSection = sameName(decodeProfileLine(line.mid(1, close < 0 ? -1 : close - 1)).trimmed(), section);
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || !sameName(decodeProfileLine(line.left(equals)).trimmed(), key))
            continue;
        return unquoted(decodeProfileLine(line.mid(equals + 1)).trimmed());
    }
    return std::nullopt;
}

} // namespace

QString ProfileFile::read(const QString& section, const QString& key, const QString& defaultValue,
                          int bufferSize) const
{
    const int limit = std::max(0, bufferSize - 1); // room for the terminator of a C buffer
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue.left(limit);
    return findValue(file.readAll(), section, key).value_or(defaultValue).left(limit);
}

bool ProfileFile::write(const QString& section, const QString& key, const QString& value) const
{
    std::vector<Line> lines = load(m_path).value_or(std::vector<Line>{});
    const QByteArray keyLine = key.toUtf8() + '=' + value.toUtf8();

    // A line we add after another needs that one to end first.
    const auto endLine = [&lines](std::size_t index) {
        if (lines[index].terminator.isEmpty())
            lines[index].terminator = kLineEnd;
    };

    if (const auto range = findSection(lines, section)) {
        if (const auto at = findKey(lines, range->first + 1, range->second, key)) {
            // Keep the key as written in the file; only the value changes. The line is
            // written out as UTF-8 as a whole, so it never mixes two encodings.
            Line& line = lines[*at];
            const QByteArray keyPart = line.bytes.left(line.bytes.indexOf('=') + 1);
            line.bytes = decodeProfileLine(keyPart).toUtf8() + value.toUtf8();
        } else {
            std::size_t last = range->second - 1;
            while (last > range->first && lines[last].bytes.trimmed().isEmpty())
                --last; // new keys go after the section's last entry, before blank lines
            endLine(last);
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1),
                         plainLine(keyLine));
        }
    } else {
        if (!lines.empty())
            endLine(lines.size() - 1);
        lines.push_back(plainLine('[' + section.toUtf8() + ']'));
        lines.push_back(plainLine(keyLine));
    }

    QByteArray bytes;
    for (const Line& line : lines)
        bytes += line.bytes + line.terminator;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace rubai
