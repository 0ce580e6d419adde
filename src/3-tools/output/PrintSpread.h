// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profile/ReaderLook.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace rubai {

struct AppContext;

enum class PrintOutcome { Printed, Cancelled, Failed };

// Prints the spread being read on the printer the reader picks in the print dialog, as many
// copies as they ask for: the left page's text, two lines holding a space, the right page's
// text, each in the pages' font five points larger, from the top-left of the printable
// area, at least 15 mm in from every edge of the sheet. A verse line wider than the paper wraps inside it; a text
// longer than a sheet goes on to the next. A printer that cannot be used is reported.
PrintOutcome PrintSpread(AppContext& context, QWidget* parent);

// The font the pages print in: their face, their size plus five points, bold, italic,
// underline and strikethrough as the look has them.
QFont printerFont(const ReaderLook& look);

// The printed lines of a page text: every CR LF starts a new line; a stray CR or LF of its
// own is left out.
QStringList printedLines(const QString& pageText);

} // namespace rubai
