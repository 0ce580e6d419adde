// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguageSwitch.h"

#include "lang/AppContext.h"
#include "platform/Platform.h"
#include "profile/ProfileFile.h"
#include "profile/SettingsFile.h"

namespace rubai {

// Switches the interface language in a fixed order: check the path, store it in the settings file,
// then refresh the windows and the context menu.
bool switchInterfaceLanguage(AppContext& context, QWidget* parent, const QString& modulePath)
{
    if (!ProfileFile::isOneLine(modulePath)) {
        context.platform.messageBox(
            parent, uiText(context, UiText::ModuleNameBroken), QString(), MessageIcon::Exclamation);
        return false;
    }
    const SettingsFile settings(context.folders);
    if (!settings.writeLanguage(modulePath))
        context.platform.messageBox(parent,
                                    uiText(context, UiText::SettingsNotSaved).arg(settings.path()),
                                    QString(),
                                    MessageIcon::Exclamation);
    // ApplyLanguage is given no path, so the new one has to be set before it runs; otherwise the
    // pass would fill the windows from the previous module.
    context.language.setLanguagePath(modulePath);
    context.language.ApplyLanguage();
    context.language.BuildPopupMenu();
    return true;
}

} // namespace rubai
