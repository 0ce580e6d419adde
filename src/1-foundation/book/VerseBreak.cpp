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
    qreal widest; // the wider of the two halves
    bool fits;
    bool loneWordTurnsOver;
    bool afterOneLetter;
    bool pauseNearMiddle;

    // Smaller is better: halves that fit first, then more than one word carried over, then a
    // proper place, then a pause near the middle, then the most even halves.
    auto rank() const { return std::tuple(!fits, loneWordTurnsOver, afterOneLetter, !pauseNearMiddle, widest); }
};

// Sets the characters [from, to) of a line, whose prefix widths are x.
void breakRange(const QString& line, const QList<qreal>& x, qsizetype from, qsizetype to, bool continuation,
                int width, QList<ShownLine>& out)
{
    const qreal whole = x.at(to) - x.at(from);
    if (whole <= width) {
        out.append({line.mid(from, to - from), continuation});
        return;
    }

    std::optional<Break> best;
    const QStringView piece = QStringView(line).mid(from, to - from);
    const qsizetype firstWord = from + (std::find_if_not(piece.begin(), piece.end(), isGap) - piece.begin());
    for (qsizetype i = firstWord; i < to; ++i) {
        if (!isGap(line.at(i)))
            continue;
        qsizetype next = i;
        while (next < to && isGap(line.at(next)))
            ++next;
        if (next == to)
            break; // only spaces after it
        const QStringView head = QStringView(line).mid(from, i - from);
        const qreal headWidth = x.at(i) - x.at(from);
        const qreal tailWidth = x.at(to) - x.at(next);
        // Near enough: within the middle half. A pause a little off centre still reads
        // better than an even break that parts words the pause would keep together.
        const bool nearMiddle = 4 * headWidth >= whole && 4 * headWidth <= 3 * whole;
        const Break candidate{i,
                              next,
                              std::max(headWidth, tailWidth),
                              headWidth <= width && tailWidth <= width,
                              isOneWord(QStringView(line).mid(next, to - next)),
                              endsInOneLetterWord(head),
                              nearMiddle && endsInPause(head)};
        if (!best || candidate.rank() < best->rank())
            best = candidate;
        i = next - 1;
    }
    if (!best) {
        out.append({line.mid(from, to - from), continuation}); // one unbreakable word
        return;
    }
    breakRange(line, x, from, best->headEnd, continuation, width, out);
    breakRange(line, x, best->tailStart, to, true, width, out);
}

void breakInto(const QString& line, int width, const LineMeasures& measure, QList<ShownLine>& out)
{
    if (measure.whole(line) <= width) {
        out.append({line, false});
        return;
    }
    const QList<qreal> x = measure.starts(line);
    Q_ASSERT(x.size() == line.size() + 1);
    breakRange(line, x, 0, line.size(), false, width, out);
}

} // namespace

QStringList verseLines(const QString& storedText)
{
    QString text = storedText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

QList<ShownLine> breakVerseLine(const QString& line, int width, const LineMeasures& measure)
{
    QList<ShownLine> out;
    breakInto(line, width, measure, out);
    return out;
}

QList<ShownLine> layOutPage(const QString& storedText, int width, const LineMeasures& measure)
{
    QList<ShownLine> out;
    for (const QString& line : verseLines(storedText)) {
        if (line.isEmpty())
            out.append(ShownLine{}); // a stanza gap or the trailing line end: nothing to measure
        else
            breakInto(line, width, measure, out);
    }
    return out;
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
