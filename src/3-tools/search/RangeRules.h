// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QLocale;

namespace rubai {

class RubaiStore;

// The number typed into one of the range window's fields, read by the reader's own number
// rules (on a Russian desktop "2,5" is a number, "2.5" is not). A fraction is rounded to the
// nearest whole rubai, halves to the even one, as the go-to prompt rounds. Nothing when the
// field holds no number (an empty field included).
std::optional<double> rangeFieldNumber(const QString& text, const QLocale& locale);

// One end of the range held inside the book: 2632 or more is 2632, 0 or less is 1.
int clampedRangeEnd(double number);

struct RangeTranscript
{
    QString text;  // the texts back to back, then the count line
    int count = 0; // texts gathered
};

// The texts of rubai first ... last, as stored, followed by the count line: the pattern in the
// interface language with %1 for the count. A first number just past the last gathers nothing
// and still counts 0; one further past gives nothing to save at all, as does a rubai the store
// cannot give.
std::optional<RangeTranscript> gatherRange(const RubaiStore& store, int first, int last, const QString& summaryPattern);

} // namespace rubai
