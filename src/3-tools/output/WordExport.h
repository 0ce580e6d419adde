// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFont;
class QTextDocument;
class QWidget;

namespace rubai {

struct AppContext;

// The spread being read as a word-processor document: a new OpenDocument text for every
// export, in the folder below, opened with the desktop's application for such documents.
// A document that cannot be written or opened is reported with its path. Returns the path
// written, or nothing.
QString ExportSpreadToWord(AppContext& context, QWidget* parent);

// Where exported documents go: "Tarvil Рубаи" in the reader's documents folder.
QString exportFolder();

// A file name for the spread's document that no file in folder has yet:
// "Рубаи 7-8.odt", then "Рубаи 7-8 (2).odt" and so on.
QString newExportPath(const QString& folder, int leftPage);

// The document: the left text, two paragraph marks, the right text, every line of the texts
// a paragraph of its own, all at 16 points in the face given.
void fillSpreadDocument(QTextDocument& document, const QString& leftText, const QString& rightText,
                        const QString& family);

} // namespace rubai
