// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a page sets its rubai: one shown line per verse line, and a verse line too wide for the
// page broken near its middle, so that the four-line form still reads. Fonts stay outside:
// the caller measures.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace rubai {

// One line as the page shows it: a whole verse line, or a part of a broken one.
struct ShownLine
{
    QString text;
    bool continuation = false; // any part after the first, which the page sets smaller
    friend bool operator==(const ShownLine&, const ShownLine&) = default;
};

// The width of a piece of text as the page would set it (continuations in their smaller face).
using LineWidth = std::function<int(const QString& text, bool continuation)>;

// The verse lines of a stored text: it breaks at each CR LF, lone CR or LF, so a stray CR
// ends a line instead of showing as a box.
QStringList verseLines(const QString& storedText);

// One verse line made to fit `width`. A line that fits stays whole. Otherwise it breaks at
// a space so that both halves fit if that can be done, not right after a one-letter word if
// another space does as well, after a pause (a comma or other stop, or a dash) within the
// middle half of the line if there is one, and otherwise where the wider half is narrowest.
// A half still too wide breaks again the same way; a piece with no space stays as it is.
QList<ShownLine> breakVerseLine(const QString& line, int width, const LineWidth& measure);

// Every line of a stored text, as a page of that width shows it.
QList<ShownLine> layOutPage(const QString& storedText, int width, const LineWidth& measure);

// The shown lines one to a row, as plain text.
QString joinedLines(const QList<ShownLine>& lines);

} // namespace rubai
