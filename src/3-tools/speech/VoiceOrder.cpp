// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/VoiceOrder.h"

#include <QLocale>

#include <algorithm>

namespace rubai {
namespace {

int russianRank(const Voice& voice)
{
    const QString language = voice.language.toLower();
    if (language == QStringLiteral("ru"))
        return 0;
    if (language.startsWith(QStringLiteral("ru-")))
        return 1;
    return 2;
}

} // namespace

QList<Voice> voicesForTheBook(QList<Voice> voices)
{
    std::stable_sort(
        voices.begin(), voices.end(), [](const Voice& a, const Voice& b) { return russianRank(a) < russianRank(b); });
    return voices;
}

QString voiceName(const Voice& voice)
{
    // Qt's locale data names each language only in that language itself; a name in the
    // interface's language would need tables Qt does not carry.
    const QStringList parts = voice.language.split(QLatin1Char('-'));
    const QString code = parts.value(0).toLower();
    const QLocale language(code);
    if (language.language() == QLocale::C || QLocale::languageToCode(language.language()) != code)
        return voice.name;
    const auto capitalised = [](QString name) {
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        return name;
    };
    // The language's plain name: its countries' locales name their own kinds ("American
    // English", "español de España"), and the shortest name of all is the plain one.
    QString plain = language.nativeLanguageName();
    for (const QLocale& kind : QLocale::matchingLocales(language.language(), QLocale::AnyScript, QLocale::AnyTerritory))
        if (const QString name = kind.nativeLanguageName(); !name.isEmpty() && name.size() < plain.size())
            plain = name;
    const QString base = capitalised(plain);
    if (base.isEmpty())
        return voice.name;
    const bool territoryGiven = parts.size() > 1 && (parts[1].size() == 2 || parts[1].size() == 3);
    if (parts.size() > 2 || (parts.size() > 1 && !territoryGiven)) {
        // The engine names a variant "Language (Variant)": the variant's part is kept.
        const qsizetype open = voice.name.lastIndexOf(QLatin1Char('('));
        const QString variant = open >= 0 && voice.name.endsWith(QLatin1Char(')'))
                                    ? voice.name.mid(open + 1, voice.name.size() - open - 2)
                                    : voice.name;
        return base + QStringLiteral(" (") + variant + QLatin1Char(')');
    }
    if (!territoryGiven)
        return base;
    const QLocale local(code + QLatin1Char('_') + parts[1].toUpper());
    if (!local.name().endsWith(parts[1].toUpper()))
        return base;
    // Some languages name their own kinds ("British English"); the others take the country.
    const QString own = capitalised(local.nativeLanguageName());
    if (own != base)
        return own;
    return base + QStringLiteral(" (") + local.nativeTerritoryName() + QLatin1Char(')');
}

} // namespace rubai
