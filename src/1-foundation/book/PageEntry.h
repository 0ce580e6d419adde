// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/SpreadNavigation.h"

#include <QString>

namespace rubai {

// The highest rubai number the go-to prompt accepts: the number of rubai in the book.
inline constexpr int kHighestRubai = 2632;

// The left page to show for what the reader typed into the go-to prompt. promptDefault is
// the page the prompt offered (the current one): an entry worth 0 (empty, cancelled, no
// number) goes back to it, one out of range leaves it, any other shows the spread that
// holds the rubai (rounded, halves to even).
PageNumber GoToEnteredPage(const QString& entry, PageNumber promptDefault);

// The prompt's title: the module's text, the number of the last rubai and ")."
QString pagePromptTitle(const QString& titleText, int eofId);

} // namespace rubai
