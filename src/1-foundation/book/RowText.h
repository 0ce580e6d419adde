// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the lists of rubai (contents, bookmarks, search hits) show of a rubai, and how the
// contents list finds a row from what the reader types.

#include <QString>
#include <QStringList>

namespace rubai {

// The first line of a stored text, without its line end.
QString firstLine(const QString& text);

// The row of the contents list (row k is rubai k + 1) that what the reader typed names:
// digits are a rubai's number; letters find the first rubai whose first line begins with
// them, its opening quotes and dashes passed over, case and ё aside. -1 for none.
int contentsRowFor(const QString& typed, const QStringList& firstLines);

} // namespace rubai
