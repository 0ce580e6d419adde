// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fitting one line of verse into a list row: cut at a word, never inside one, and marked
// "…" where it is cut; a line that holds a search match keeps the match in view. The
// measuring is left to the caller, so the rule is tested without a display.

#include <QString>

#include <functional>

namespace rubai {

// A stretch of a line: where it starts and how long it is; at < 0 for none.
struct LineMatch
{
    qsizetype at = -1;
    qsizetype length = 0;
    bool present() const { return at >= 0; }
};

// One row of a list of rubai: the rubai's number and the line of it the row shows, with
// the search match in that line if there is one.
struct NumberedRow
{
    int number = 0;
    QString line;
    LineMatch match;
};

struct FittedLine
{
    QString text;
    LineMatch match; // where the match stands in text
};

// Whether a text fits the room there is.
using FitsRoom = std::function<bool(const QString&)>;

// The line as a row shows it: whole when it fits; else cut after the last word that fits,
// with "…"; with a match that the cut would lose, started at a word before the match,
// with "…" in front. A first word too long for the row is cut where the room ends.
FittedLine fitLine(const QString& line, LineMatch match, const FitsRoom& fits);

} // namespace rubai
