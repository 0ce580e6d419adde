// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

// The texts the save operations write, lines ended by CR LF.

// A spread: " N " and the left page's stored text, two empty lines, " N+1 " and the right
// page's stored text; each page text is followed by a line end of its own.
QString spreadFileText(int leftPage, const QString& leftText, const QString& rightText);

// A search or range transcript as saved: the transcript and a line end.
QString transcriptFileText(const QString& transcript);

// The file a save writes for the path the save dialog returned: ".txt" is always appended,
// so "poems" becomes "poems.txt" and "poems.txt" becomes "poems.txt.txt".
QString savedFilePath(const QString& chosenPath);

} // namespace rubai
