// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/LanguageModule.h"

#include "profile/ProfileFile.h"

namespace rubai {
namespace {

// Reads interface texts and identity fields from language modules, which are profile files.
// ResolveModule picks the module by its probe key and hands back the very snapshot it tested;
// LanguageBatch then takes the further texts, the locale and the fixed labels from that snapshot,
// so one batch never mixes two modules. LangText and readModuleIdentity stand apart: each reads
// just the module it is given, with no fallback to the default.
constexpr int kTextBuffer = 1024;
constexpr int kIdentityBuffer = 255;
const QString kTextSection = QStringLiteral("Language1");
const QString kIdentitySection = QStringLiteral("general");

QString textOf(const ProfileSnapshot& module, const QString& key)
{
    return module.read(kTextSection, key, QString(), kTextBuffer);
}

} // namespace

QString LangText(const QString& modulePath, const QString& key)
{
    return ProfileFile(modulePath).read(kTextSection, key, QString(), kTextBuffer);
}

ResolvedModule ResolveModule(const QString& languagePath, const QString& defaultModulePath, const QString& probeKey)
{
    ProfileSnapshot module(languagePath);
    QString probe = textOf(module, probeKey);
    if (!probe.isEmpty())
        return {languagePath, probe, std::move(module)};
    ProfileSnapshot fallback(defaultModulePath);
    probe = textOf(fallback, probeKey);
    // The default module is returned even when it lacks the probe key too; probeText is then
    // empty, which is the caller's only sign of it.
    return {defaultModulePath, probe, std::move(fallback)};
}

LanguageBatch::LanguageBatch(const QString& languagePath, const QString& defaultModulePath, const QString& probeKey,
                             const QStringList& furtherKeys)
{
    const ResolvedModule module = ResolveModule(languagePath, defaultModulePath, probeKey);
    m_modulePath = module.path;
    m_texts = module.texts.read(kTextSection, furtherKeys, kTextBuffer); // one pass over the module
    // Has to follow the assignment above, which replaces the whole hash. It lets furtherKeys leave
    // the probe key out, as the language pass does with L1.
    m_texts.insert(probeKey, module.probeText);
    m_locale = module.texts.read(kIdentitySection, QStringLiteral("locale"), QString(), kIdentityBuffer);
    m_interfaceTexts = InterfaceTexts(module.texts);
}

ModuleIdentity readModuleIdentity(const QString& modulePath)
{
    const ProfileSnapshot module(modulePath); // the file is read once for both names
    // A default nobody would write tells a missing key from an empty value, which stays empty.
    const QString missing = QStringLiteral("\x01");
    const auto name = [&](const QString& key) -> std::optional<QString> {
        QString value = module.read(kIdentitySection, key, missing, kIdentityBuffer);
        if (value == missing)
            return std::nullopt;
        return value;
    };
    return {name(QStringLiteral("lang")), name(QStringLiteral("Authors"))};
}

} // namespace rubai
