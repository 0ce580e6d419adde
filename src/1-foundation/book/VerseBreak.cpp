// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/VerseBreak.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace rubai {
namespace {

// Only plain spaces and tabs break: a no-break space holds its words together.
bool isGap(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// A comma or any other stop, or a dash; a hyphen alone between spaces is the typewriter's dash.
bool endsInPause(QStringView head)
{
    static const QString marks = QStringLiteral(",;:.!?\u2026\u2014\u2013");
    const QChar last = head.back();
    if (marks.contains(last))
        return true;
    return last == QLatin1Char('-') && (head.size() == 1 || isGap(head.at(head.size() - 2)));
}

// "и", "в", "с" and their like belong at the start of the next line, not the end of this one.
bool endsInOneLetterWord(QStringView head)
{
    return head.back().isLetter() && (head.size() == 1 || isGap(head.at(head.size() - 2)));
}

// Trailing spaces aside, no gap: a turnover of one word alone.
bool isOneWord(QStringView tail)
{
    while (!tail.isEmpty() && isGap(tail.back()))
        tail.chop(1);
    return std::none_of(tail.begin(), tail.end(), isGap);
}

struct Break
{
    qsizetype headEnd;   // where the gap begins
    qsizetype tailStart; // where the next word begins
    qreal widest;        // the wider of the two rows
    bool pauseNearMiddle;

    // Smaller is better: a pause near the middle, then the most even rows.
    auto rank() const { return std::tuple(!pauseNearMiddle, widest); }
};

} // namespace

QStringList verseLines(const QString& storedText)
{
    QString text = storedText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

QList<ShownLine> turnOver(const QString& line, const QList<qreal>& starts, int width)
{
    Q_ASSERT(starts.size() == line.size() + 1);
    const qsizetype end = line.size();
    const qreal whole = starts.at(end);
    std::optional<Break> best;
    const qsizetype firstWord = std::find_if_not(line.cbegin(), line.cend(), isGap) - line.cbegin();
    for (qsizetype i = firstWord; i < end; ++i) {
        if (!isGap(line.at(i)))
            continue;
        qsizetype next = i;
        while (next < end && isGap(line.at(next)))
            ++next;
        if (next == end)
            break; // only spaces after it
        const QStringView head = QStringView(line).first(i);
        const qreal headWidth = starts.at(i);
        const qreal tailWidth = whole - starts.at(next);
        const bool allowed = headWidth <= width && tailWidth <= width && !endsInOneLetterWord(head) &&
                             !isOneWord(QStringView(line).sliced(next));
        if (allowed) {
            // Near enough: within the middle half. A pause a little off centre still reads
            // better than an even break that parts words the pause would keep together.
            const bool nearMiddle = 4 * headWidth >= whole && 4 * headWidth <= 3 * whole;
            const Break candidate{i, next, std::max(headWidth, tailWidth), nearMiddle && endsInPause(head)};
            if (!best || candidate.rank() < best->rank())
                best = candidate;
        }
        i = next - 1;
    }
    if (!best)
        return {};
    return {ShownLine{line.first(best->headEnd), false}, ShownLine{line.sliced(best->tailStart), true}};
}

QString joinedLines(const QList<ShownLine>& lines)
{
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += lines.at(i).text;
    }
    return text;
}

} // namespace rubai
