// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a verse line too wide for its page turns over: broken at its best space, its rest set on
// the next row flush right, as printed books set long lines of verse. Fonts stay outside: the
// caller measures.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace rubai {

// One line as the page shows it: a whole verse line, or a part of a broken one.
struct ShownLine
{
    QString text;
    bool continuation = false; // any part after the first: a turnover, set flush right
    friend bool operator==(const ShownLine&, const ShownLine&) = default;
};

// How the page measures a line: its whole width, and, for a line that must break, the width
// of every start of it (element i is the width of its first i characters, the last the whole
// line's), so that one measure serves every place it may break. A turnover is set in the same
// face as the line it comes from.
struct LineMeasures
{
    std::function<int(const QString& line)> whole;
    std::function<QList<qreal>(const QString& line)> starts; // unrounded: a piece's width is a difference
};

// The verse lines of a stored text: it breaks at each CR LF, lone CR or LF, so a stray CR
// ends a line instead of showing as a box.
QStringList verseLines(const QString& storedText);

// One verse line made to fit `width`. A line that fits stays whole. Otherwise it breaks at
// a space so that both halves fit if that can be done, not leaving a lone word to turn over
// nor a one-letter word at the end if another space does as well, after a pause (a comma or
// other stop, or a dash) within the middle half of the line if there is one, and otherwise
// where the wider half is narrowest.
// A half still too wide breaks again the same way; a piece with no space stays as it is.
QList<ShownLine> breakVerseLine(const QString& line, int width, const LineMeasures& measure);

// Every line of a stored text, as a page of that width shows it.
QList<ShownLine> layOutPage(const QString& storedText, int width, const LineMeasures& measure);

// The shown lines one to a row, as plain text.
QString joinedLines(const QList<ShownLine>& lines);

} // namespace rubai
