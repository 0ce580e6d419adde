// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace rubai {

struct AppContext;

// The shipped modules the menu bar's Russian and English items switch to.
inline const QString kRussianModule = QStringLiteral("rus.lng");
inline const QString kEnglishModule = QStringLiteral("eng.lng");

// Makes the module at modulePath the interface language, as the language chooser and the
// menu bar's interface items both do: it is remembered in the settings file (a file that
// cannot be written is said so, and the language changes all the same), then every window
// and the context menu take its texts. A path the settings file cannot hold (a line break in
// the name) is refused with a message, and nothing changes. Returns whether it changed.
bool switchInterfaceLanguage(AppContext& context, QWidget* parent, const QString& modulePath);

} // namespace rubai
