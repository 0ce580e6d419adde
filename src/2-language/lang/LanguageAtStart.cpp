// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguageAtStart.h"

#include "lang/LanguageModule.h"
#include "platform/ReaderFolders.h"
#include "profile/ProfileFile.h"
#include "profile/SettingsFile.h"

#include <QFileInfo>
#include <QLocale>

namespace rubai {
namespace {

// The shipped modules a desktop language can lead to, Ukrainian being 5.lng.
const char* const kDesktopCandidates[] = {"rus.lng", "5.lng", "de.lng", "fr.lng", "eng.lng"};

// Settles which module a run starts in. A remembered module is returned at once; otherwise
// desktopModule() notes the language each candidate file declares and takes the first desktop
// language that one of them speaks, with the default module as the last resort. moduleAtStart()
// only answers, while rememberDesktopLanguage() also writes the choice to the settings.
QLocale::Language languageOf(const QString& name)
{
    const QLocale::Language language = QLocale(name).language();
    // QLocale turns a name it cannot read, an empty one included, into the C locale; AnyLanguage
    // marks that here as no language.
    return language == QLocale::C ? QLocale::AnyLanguage : language;
}

} // namespace

QString desktopModule(const QString& languageFolder, const QString& defaultModulePath, const QStringList& uiLanguages)
{
    std::vector<std::pair<QString, QLocale::Language>> modules;
    for (const char* name : kDesktopCandidates) {
        const QString path = languageFolder + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo::exists(path))
            continue;
        const QString locale =
            ProfileFile(path).read(QStringLiteral("general"), QStringLiteral("locale"), QString(), 255);
        const QLocale::Language language = languageOf(locale);
        if (language != QLocale::AnyLanguage)
            modules.emplace_back(path, language);
    }
    // The desktop's order outranks the candidates' order: for "de-AT" before "ru", a module
    // declaring German wins although rus.lng is listed first. Only languages are compared, so
    // "de-AT" matches a module declaring "de".
    for (const QString& wanted : uiLanguages) {
        const QLocale::Language language = languageOf(wanted);
        if (language == QLocale::AnyLanguage)
            continue;
        for (const auto& [path, spoken] : modules)
            if (spoken == language)
                return path;
    }
    return defaultModulePath;
}

QString moduleAtStart(const ReaderFolders& folders, const QStringList& uiLanguages)
{
    const SettingsFile settings(folders);
    if (settings.remembersLanguage())
        return settings.readLanguage();
    return desktopModule(folders.languages, DefaultModulePath(folders.languages), uiLanguages);
}

QString rememberDesktopLanguage(const ReaderFolders& folders, const QStringList& uiLanguages)
{
    const SettingsFile settings(folders);
    if (settings.remembersLanguage())
        return settings.readLanguage();
    const QString module = desktopModule(folders.languages, DefaultModulePath(folders.languages), uiLanguages);
    // A settings file that cannot be written is told of when the reader chooses; until then
    // the desktop's choice holds for this run only.
    settings.writeLanguage(module);
    return module;
}

InterfaceTexts textsOfModule(const QString& modulePath, const QString& defaultModulePath)
{
    // Uses the same deciding key as ApplyLanguage(), so the early windows and the first pass
    // settle on a module by one rule.
    return InterfaceTexts(ResolveModule(modulePath, defaultModulePath, QStringLiteral("L1")).texts);
}

} // namespace rubai
