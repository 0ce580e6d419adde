// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguageSwitch.h"

#include "lang/InterfaceLanguage.h"
#include "platform/AppContext.h"
#include "platform/Platform.h"
#include "profile/ProfileFile.h"
#include "profile/SettingsFile.h"

namespace rubai {
namespace {

QString lineBreakInNameMessage()
{
    return QStringLiteral("Имя файла этого языкового модуля содержит перевод строки,\r\n"
                          "и его нельзя сохранить в настройках.\r\n"
                          "Переименуйте файл и выберите модуль снова.");
}

} // namespace

bool switchInterfaceLanguage(AppContext& context, QWidget* parent, const QString& modulePath)
{
    if (!ProfileFile::isOneLine(modulePath)) {
        context.platform.messageBox(parent, lineBreakInNameMessage(), QString(), MessageIcon::Exclamation);
        return false;
    }
    const SettingsFile settings(context.folders);
    if (!settings.writeLanguage(modulePath))
        context.platform.messageBox(parent, settingsNotSavedMessage(settings.path()), QString(),
                                    MessageIcon::Exclamation);
    context.language->setLanguagePath(modulePath);
    context.language->ApplyLanguage();
    context.language->BuildPopupMenu();
    return true;
}

} // namespace rubai
