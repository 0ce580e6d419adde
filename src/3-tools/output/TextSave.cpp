// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/TextSave.h"

#include "profile/WholeFile.h"

#include "book/Reader.h"
#include "lang/AppContext.h"
#include "output/TextLayouts.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace rubai {
namespace {

// The one save procedure: the save dialog, ".txt" appended, the text written as UTF-8.
// The dialog cannot ask about a file that already exists, since the file written is not the
// one chosen; the question is asked here, about the file that would be replaced, and No
// opens the dialog again with the name given, for another one. The file is replaced only
// once it has been written whole, so a failed write leaves any earlier file with that name
// as it was (in a folder that takes no new file the old one is written over, once the disk
// has room, and put back if that fails); the reader is told what went wrong.
SaveOutcome saveText(AppContext& context, QWidget* parent, const QString& title, const QString& firstFilter,
                     const QString& text)
{
    SaveFileRequest request;
    request.title = title;
    request.filter =
        firstFilter + QStringLiteral(";;") + uiText(context, UiText::AllFilesFilter) + QStringLiteral(" (*.*)");
    request.confirmOverwrite = false; // the file written is not the one chosen, see below
    QString path;
    for (;;) {
        const std::optional<QString> chosen = context.platform.saveFileName(parent, request);
        if (!chosen)
            return SaveOutcome::Cancelled;
        path = savedFilePath(*chosen);
        if (!QFileInfo::exists(path) ||
            context.platform.askYesNo(parent, uiText(context, UiText::ReplaceQuestion).arg(path), title))
            break;
        // No: the reader picks another name, starting from the one just given.
        request.suggestedName = *chosen;
    }
    const std::optional<QString> failure = replaceFile(path, text.toUtf8(), InPlace::WhenFolderRefuses);
    if (!failure)
        return SaveOutcome::Saved;
    context.platform.messageBox(
        parent, uiText(context, UiText::SaveFailed).arg(path, *failure), QString(), MessageIcon::Exclamation);
    return SaveOutcome::Failed;
}

QString textFiles(const AppContext& context, UiText name) { return uiText(context, name) + QStringLiteral(" (*.txt)"); }

} // namespace

SaveOutcome SaveSpreadText(AppContext& context, QWidget* parent)
{
    const Reader& reader = *context.reader;
    return saveText(context,
                    parent,
                    uiText(context, UiText::SaveSpreadTitle),
                    textFiles(context, UiText::TextFilesFilter),
                    spreadFileText(reader.shownLeftPage(), reader.leftPageText(), reader.rightPageText()));
}

SaveOutcome SaveSearchResults(AppContext& context, QWidget* parent, const QString& transcript)
{
    return saveText(context,
                    parent,
                    uiText(context, UiText::SaveSearchTitle),
                    textFiles(context, UiText::TextFilesFilter),
                    transcriptFileText(transcript));
}

SaveOutcome SaveRangeText(AppContext& context, QWidget* parent, const QString& transcript)
{
    return saveText(context,
                    parent,
                    uiText(context, UiText::SaveRangeTitle),
                    textFiles(context, UiText::RangeFilesFilter),
                    transcriptFileText(transcript));
}

} // namespace rubai
