// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/InterfaceTexts.h"
#include "lang/QtTranslations.h"

#include <QString>

#include <functional>

namespace rubai {

class FormRegistry;

// The language pass: puts the current module's texts into every window at once.
class LanguagePass final
{
public:
    struct MainWindowHooks
    {
        std::function<QString()> languagePath;   // LanguagePath, read at every pass
        std::function<bool()> aboutViewShown;    // the main title gets L45 only then
        std::function<void(const QString&)> setMainTitle;
        std::function<void()> rebuildPopupMenu;  // the context menu follows every pass
    };

    LanguagePass(FormRegistry& forms, QString defaultModulePath);

    void setMainWindowHooks(MainWindowHooks hooks) { m_hooks = std::move(hooks); }

    // One pass: the texts are all read from one module before any caption changes, then
    // put into their places in table order; windows that do not exist yet are created.
    void ApplyLanguage();

    const QString& defaultModulePath() const { return m_defaultModulePath; }
    // The messages, tips and fixed labels of the module the last pass read.
    const InterfaceTexts& texts() const { return m_texts; }

private:
    FormRegistry& m_forms;
    QString m_defaultModulePath;
    MainWindowHooks m_hooks;
    QtTranslations m_qtTranslations;
    InterfaceTexts m_texts;
    bool m_running = false; // a pass is under way: a window it makes runs none of its own
};

} // namespace rubai
