// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a verse line too wide for its page turns over: broken once at its best space, its rest
// set on the next row flush right, as printed books set long lines of verse. Fonts stay
// outside: the caller measures.

#include <QList>
#include <QString>
#include <QStringList>

namespace rubai {

// One line as the page shows it: a whole verse line, or a part of a broken one.
struct ShownLine
{
    QString text;
    bool continuation = false; // any part after the first: a turnover, set flush right
    friend bool operator==(const ShownLine&, const ShownLine&) = default;
};

// The verse lines of a stored text: it breaks at each CR LF, lone CR or LF, so a stray CR
// ends a line instead of showing as a box.
QStringList verseLines(const QString& storedText);

// A verse line too wide for its page, turned over once: its head stays on the row, the rest
// goes to the next row flush right. `starts` holds the width of every start of the line (element
// i is the width of its first i characters, the last the whole line's). Both rows must fit
// `width`, the row turned over must hold more than one word, and no one-letter word ("и", "в")
// may end the first row; among the spaces that allow it, a pause (a comma or other stop, or a
// dash) within the middle half of the line wins, then the most even rows. Empty when no space
// allows it: the line has to be set smaller instead.
QList<ShownLine> turnOver(const QString& line, const QList<qreal>& starts, int width);

// The shown lines one to a row, as plain text.
QString joinedLines(const QList<ShownLine>& lines);

} // namespace rubai
