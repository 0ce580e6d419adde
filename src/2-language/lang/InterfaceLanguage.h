// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/InterfaceTexts.h"
#include "platform/AppContext.h"

#include <QString>

namespace rubai {

class FormRegistry;

// What the program's windows need of the interface language: the windows a language pass
// reaches, the pass itself, and the module in use. The main window keeps them.
class InterfaceLanguage
{
public:
    virtual ~InterfaceLanguage() = default;

    // The program's windows by name; a dialog adopts itself here before its load step.
    virtual FormRegistry& forms() = 0;
    // Puts the current module's texts into every window, and rebuilds the context menu.
    virtual void ApplyLanguage() = 0;

    // LanguagePath, the module in use; the module every batch falls back to.
    virtual QString languagePath() const = 0;
    virtual void setLanguagePath(const QString& path) = 0;
    virtual const QString& defaultModulePath() const = 0;

    // Builds the context menu anew from the current module.
    virtual void BuildPopupMenu() = 0;

    // The messages, tips and fixed labels of the module the last language pass read.
    virtual const InterfaceTexts& texts() const = 0;
};

// A message, tip or label in the interface language; the program's own text where no
// language is in use yet or its module does not say.
inline QString uiText(const AppContext& context, UiText id)
{
    return context.language ? context.language->texts().text(id) : InterfaceTexts::ownText(id);
}

// One of the texts the edition carries, in the interface language where the module says it.
inline QString uiText(const AppContext& context, UiText id, const QString& editionText)
{
    return context.language ? context.language->texts().text(id, editionText) : editionText;
}

} // namespace rubai
