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

struct Break
{
    qsizetype headEnd;   // where the gap begins
    qsizetype tailStart; // where the next word begins
    int widest; // the wider of the two halves
    bool fits;
    bool afterOneLetter;
    bool pauseNearMiddle;

    // Smaller is better: halves that fit first, then a proper place, then a pause near the
    // middle, then the most even halves.
    auto rank() const { return std::tuple(!fits, afterOneLetter, !pauseNearMiddle, widest); }
};

void breakInto(const QString& line, bool continuation, int width, const LineWidth& measure,
               QList<ShownLine>& out)
{
    const int whole = measure(line, continuation);
    if (whole <= width) {
        out.append({line, continuation});
        return;
    }

    std::optional<Break> best;
    const qsizetype firstWord = std::find_if_not(line.cbegin(), line.cend(), isGap) - line.cbegin();
    for (qsizetype i = firstWord; i < line.size(); ++i) {
        if (!isGap(line.at(i)))
            continue;
        qsizetype next = i;
        while (next < line.size() && isGap(line.at(next)))
            ++next;
        if (next == line.size())
            break; // only spaces after it
        const QStringView head = QStringView(line).left(i);
        const int headWidth = measure(line.left(i), continuation);
        const int tailWidth = measure(line.mid(next), true);
        // Near enough: within the middle half. A pause a little off centre still reads
        // better than an even break that parts words the pause would keep together.
        const bool nearMiddle = 4 * headWidth >= whole && 4 * headWidth <= 3 * whole;
        const Break candidate{i,
                              next,
                              std::max(headWidth, tailWidth),
                              headWidth <= width && tailWidth <= width,
                              endsInOneLetterWord(head),
                              nearMiddle && endsInPause(head)};
        if (!best || candidate.rank() < best->rank())
            best = candidate;
        i = next - 1;
    }
    if (!best) {
        out.append({line, continuation}); // one unbreakable word
        return;
    }
    breakInto(line.left(best->headEnd), continuation, width, measure, out);
    breakInto(line.mid(best->tailStart), true, width, measure, out);
}

} // namespace

QStringList verseLines(const QString& storedText)
{
    QString text = storedText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

QList<ShownLine> breakVerseLine(const QString& line, int width, const LineWidth& measure)
{
    QList<ShownLine> out;
    breakInto(line, false, width, measure, out);
    return out;
}

QList<ShownLine> layOutPage(const QString& storedText, int width, const LineWidth& measure)
{
    QList<ShownLine> out;
    for (const QString& line : verseLines(storedText)) {
        if (line.isEmpty())
            out.append(ShownLine{}); // a stanza gap or the trailing line end: nothing to measure
        else
            breakInto(line, false, width, measure, out);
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
