// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace rubai {

struct AppContext;

// How a save ended. Nothing is written when the reader cancels (a No to replacing a file
// asks for another name first); a file that cannot be written has been reported to the
// reader, and any file it would have replaced is whole.
enum class SaveOutcome { Saved, Cancelled, Failed };

// The spread being read, as text: each page's number and stored text (the reader in context).
SaveOutcome SaveSpreadText(AppContext& context, QWidget* parent);
// The search window's transcript.
SaveOutcome SaveSearchResults(AppContext& context, QWidget* parent, const QString& transcript);
// The range window's transcript.
SaveOutcome SaveRangeText(AppContext& context, QWidget* parent, const QString& transcript);

} // namespace rubai
