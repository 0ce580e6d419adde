// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/InterfaceTexts.h"

#include <QString>
#include <QStringList>

namespace rubai {

struct ReaderFolders;

// The shipped module written for the first of the desktop's interface languages (as
// QLocale::system().uiLanguages() lists them, "de-AT", "ru") that one of them speaks, by the
// locale in its [general] section; the default module when none does. The transliterated
// module is never the desktop's choice: a desktop cannot ask for it.
QString desktopModule(const QString& languageFolder, const QString& defaultModulePath, const QStringList& uiLanguages);

// A first start, with no language remembered, takes the desktop's language and remembers it
// as the chooser would. Returns the module the reader's settings now name.
QString rememberDesktopLanguage(const ReaderFolders& folders, const QStringList& uiLanguages);

// The module the windows will use: the remembered one, or the desktop's while none is.
QString moduleAtStart(const ReaderFolders& folders, const QStringList& uiLanguages);

// The messages and tips of a module, for the windows before the book; the default module's
// when it lacks the first window caption, as a language pass decides.
InterfaceTexts textsOfModule(const QString& modulePath, const QString& defaultModulePath);

} // namespace rubai
