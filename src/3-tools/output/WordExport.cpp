// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/WordExport.h"

#include "book/Reader.h"
#include "lang/AppContext.h"
#include "output/PrintSpread.h"
#include "platform/Platform.h"
#include "widgets/FontStyle.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QWidget>

namespace rubai {
namespace {

constexpr double kDocumentPoints = 16;

void typeText(QTextCursor& cursor, const QString& text)
{
    // Each line of the text is a paragraph, as typing it would make it.
    const QStringList lines = printedLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(lines[i]);
    }
}

} // namespace

QString exportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Tarvil Рубаи");
}

QString newExportPath(const QString& folder, int leftPage)
{
    const QString stem = QStringLiteral("%1/Рубаи %2-%3").arg(folder).arg(leftPage).arg(leftPage + 1);
    QString path = stem + QStringLiteral(".odt");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral(" (%1).odt").arg(n);
    return path;
}

void fillSpreadDocument(QTextDocument& document, const QString& leftText, const QString& rightText,
                        const QString& family)
{
    document.clear();
    QTextCursor cursor(&document);
    typeText(cursor, leftText);
    cursor.insertBlock();
    cursor.insertBlock();
    typeText(cursor, rightText);

    // The whole story at 16 points. The OpenDocument writer writes a face only where the old
    // single-face property is set (FontFamily, whose one name left with deprecated interfaces
    // switched off is OldFontFamily), and takes its name from the families list.
    QTextCharFormat format;
    format.setFontPointSize(kDocumentPoints);
    format.setFontFamilies({family});
    format.setProperty(QTextFormat::OldFontFamily, family);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    cursor.mergeBlockCharFormat(format); // empty paragraphs at 16 points too
    QFont font(family);
    font.setPointSizeF(kDocumentPoints);
    document.setDefaultFont(font);
}

QString ExportSpreadToWord(AppContext& context, QWidget* parent)
{
    const Reader& reader = *context.reader;
    const QString folder = exportFolder();
    const QString path = newExportPath(folder, reader.shownLeftPage());
    // The face the pages really show, by the name other programs know it by.
    const QString family = plainFamily(QFontInfo(printerFont(reader.look())).family());

    QTextDocument document;
    fillSpreadDocument(document, reader.leftPageText(), reader.rightPageText(), family);
    QTextDocumentWriter writer(path, QByteArrayLiteral("odf"));
    if (!QDir().mkpath(folder) || !writer.write(&document)) {
        context.platform.messageBox(
            parent,
            uiText(context, UiText::ExportFailed).arg(path) +
                (writer.device() ? QStringLiteral("\r\n\r\n") + writer.device()->errorString() : QString()),
            QString(),
            MessageIcon::Exclamation);
        return {};
    }
    context.platform.openExternal(path, parent, [&context, parent, path] {
        context.platform.messageBox(
            parent, uiText(context, UiText::ExportNotOpened).arg(path), QString(), MessageIcon::Information);
    });
    return path;
}

} // namespace rubai
