// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/PagePrompt.h"

#include "book/PageEntry.h"
#include "book/Reader.h"
#include "lang/AppContext.h"
#include "lang/LanguageModule.h"
#include "platform/Platform.h"

namespace rubai {

// Asks for a page number in an input box, turns the answer into the reader's current page and
// shows the spread.
void PromptForPage(AppContext& context, QWidget* parent)
{
    Reader& reader = *context.reader;
    const LanguageBatch texts(context.language.languagePath(),
                              context.language.defaultModulePath(),
                              QStringLiteral("L52"),
                              {QStringLiteral("L53")});
    const QString prompt = texts.text(QStringLiteral("L52"));
    const QString title = pagePromptTitle(texts.text(QStringLiteral("L53")), reader.eofId());
    // Taken before the box opens, since it serves twice: as the entry offered and as the page
    // GoToEnteredPage is given beside the answer.
    const PageNumber promptDefault = reader.currentPage();
    const QString entry = context.platform.inputBox(parent, prompt, title, QString::number(promptDefault));
    reader.setCurrentPage(GoToEnteredPage(entry, promptDefault));
    // Runs after the page is set, as the spread to show follows from it.
    reader.ShowSpread();
}

} // namespace rubai
