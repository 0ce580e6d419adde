// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguageModule.h"

#include "settings/ProfileFile.h"

namespace rubai {
namespace {

// Reads interface texts and a module's identity from language module files. ResolveModule tries
// one probe key and turns to the default module when its text is empty. LanguageBatch makes that
// choice once and takes its other keys from the chosen module, so one batch never mixes two
// modules.
constexpr int kTextBuffer = 1024;
constexpr int kIdentityBuffer = 255;

} // namespace

QString LangText(const QString& modulePath, const QString& key)
{
    return ProfileFile(modulePath).read(QStringLiteral("Language1"), key, QString(), kTextBuffer);
}

ResolvedModule ResolveModule(const QString& languagePath, const QString& defaultModulePath,
                             const QString& probeKey)
{
    const QString probe = LangText(languagePath, probeKey);
    if (!probe.isEmpty())
        return {languagePath, probe};
    // The default module is the last resort: its probe text is returned even when empty.
    return {defaultModulePath, LangText(defaultModulePath, probeKey)};
}

LanguageBatch::LanguageBatch(const QString& languagePath, const QString& defaultModulePath,
                             const QString& probeKey, const QStringList& furtherKeys)
{
    const ResolvedModule module = ResolveModule(languagePath, defaultModulePath, probeKey);
    m_modulePath = module.path;
    // The probe text is already at hand, so it is stored without a second read.
    m_texts.insert(probeKey, module.probeText);
    for (const QString& key : furtherKeys) {
        // Repeated keys, the probe key among them, are read once.
        if (!m_texts.contains(key))
            m_texts.insert(key, LangText(m_modulePath, key));
    }
}

ModuleIdentity readModuleIdentity(const QString& modulePath)
{
    const ProfileFile module(modulePath);
    return {module.read(QStringLiteral("general"), QStringLiteral("lang"),
                        QStringLiteral("Нет языковых модулей"), kIdentityBuffer),
            module.read(QStringLiteral("general"), QStringLiteral("Authors"), QStringLiteral("Нет"),
                        kIdentityBuffer)};
}

} // namespace rubai
