// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/PagePrompt.h"

#include "app/AppContext.h"
#include "book/OpenBook.h"
#include "lang/LanguageModule.h"
#include "menu/PageEntry.h"
#include "platform/Platform.h"

namespace rubai {

// Runs one round of asking for a page: the captions come from the language module, the answer goes
// through GoToEnteredPage, and its result becomes the book's current page before the spread is
// shown.
void PromptForPage(AppContext& context, OpenBook& book)
{
    const LanguageBatch texts(book.languagePath(), book.defaultModulePath(), QStringLiteral("L52"),
                              {QStringLiteral("L53")});
    const QString prompt = texts.text(QStringLiteral("L52"));
    const QString title = pagePromptTitle(texts.text(QStringLiteral("L53")), book.eofId());
    // Read once, before the box opens, so the offered answer and the fallback for the entry are
    // the same page.
    const PageNumber promptDefault = book.currentPage();
    const QString entry = context.platform.inputBox(&book, prompt, title, QString::number(promptDefault));
    book.setCurrentPage(GoToEnteredPage(entry, promptDefault));
    book.ShowSpread();
}

} // namespace rubai
