// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LineFit.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace rubai {
namespace {

const QString kCut = QStringLiteral("…");

bool isBlank(QChar c) { return c.isSpace(); }

// The line from..end as a row shows it, "…" where either side is cut.
QString piece(const QString& line, qsizetype from, qsizetype end)
{
    QString text = line.mid(from, end - from);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    if (from > 0)
        text.prepend(kCut);
    if (end < line.size())
        text.append(kCut);
    return text;
}

// Places after a word: where a cut can end the piece (the line's end among them).
std::vector<qsizetype> wordEnds(const QString& line)
{
    std::vector<qsizetype> ends;
    for (qsizetype at = 1; at < line.size(); ++at)
        if (isBlank(line[at]) && !isBlank(line[at - 1]))
            ends.push_back(at);
    ends.push_back(line.size());
    return ends;
}

// Places where a word begins: where a cut can start the piece.
std::vector<qsizetype> wordStarts(const QString& line)
{
    std::vector<qsizetype> starts{0};
    for (qsizetype at = 1; at < line.size(); ++at)
        if (!isBlank(line[at]) && isBlank(line[at - 1]))
            starts.push_back(at);
    return starts;
}

// The longest piece from `from` that ends after a word, at `keep` or later, and fits.
std::optional<QString> longestFrom(const QString& line, qsizetype from, qsizetype keep, const FitsRoom& fits)
{
    const std::vector<qsizetype> ends = wordEnds(line);
    for (auto end = ends.rbegin(); end != ends.rend() && *end >= keep; ++end)
        if (*end > from) {
            QString text = piece(line, from, *end);
            if (fits(text))
                return text;
        }
    return std::nullopt;
}

// Whatever fits of the line from `from`, cut between letters: for a word longer than the row.
QString cutBetweenLetters(const QString& line, qsizetype from, const FitsRoom& fits)
{
    qsizetype end = line.size();
    while (end > from + 1 && !fits(piece(line, from, end)))
        --end;
    return piece(line, from, end);
}

// Where the match stands in a piece that starts at `from` of the line.
LineMatch shifted(LineMatch match, qsizetype from)
{
    return {match.at - from + (from > 0 ? kCut.size() : 0), match.length};
}

} // namespace

FittedLine fitLine(const QString& line, LineMatch match, const FitsRoom& fits)
{
    if (fits(line))
        return {line, match};
    const qsizetype matchEnd = match.present() ? match.at + match.length : 1;
    if (std::optional<QString> text = longestFrom(line, 0, matchEnd, fits))
        return {*text, match};
    if (!match.present())
        return {cutBetweenLetters(line, 0, fits), match};

    // The match lies past the room: the piece starts at the earliest word that lets the
    // match and its word stay in view.
    for (const qsizetype start : wordStarts(line)) {
        if (start > match.at)
            break;
        if (std::optional<QString> text = longestFrom(line, start, matchEnd, fits))
            return {*text, shifted(match, start)};
    }
    const QString text = cutBetweenLetters(line, match.at, fits);
    return {text, shifted(match, match.at)};
}

} // namespace rubai
