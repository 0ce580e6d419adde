// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

// What a screen reader says of a page, or of the open book that holds the focus.
struct Reading
{
    QString name;
    QString description;
};

// "Рубаи 17"; then the verse, one line to a row, and its translator after a dash.
Reading pageReading(int rubai, const QString& storedText, const QString& translator);

// Both pages at once, for the open book: turning a page changes what it says.
Reading spreadReading(int leftRubai, const Reading& left, const Reading& right);

} // namespace rubai
