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
    std::stable_sort(voices.begin(), voices.end(), [](const Voice& a, const Voice& b) {
        return russianRank(a) < russianRank(b);
    });
    return voices;
}

QString voiceName(const Voice& voice)
{
    // Qt's locale data names each language only in that language itself; a name in the
    // interface's language would need tables Qt does not carry.
    const QStringList parts = voice.language.split(QLatin1Char('-'));
    QString localeName = parts.value(0).toLower();
    const bool territoryGiven = parts.size() > 1 && (parts[1].size() == 2 || parts[1].size() == 3);
    if (territoryGiven)
        localeName += QLatin1Char('_') + parts[1].toUpper();
    const QLocale locale(localeName);
    if (locale.language() == QLocale::C || QLocale::languageToCode(locale.language()) != parts.value(0).toLower())
        return voice.name;
    QString name = locale.nativeLanguageName();
    if (name.isEmpty())
        return voice.name;
    name[0] = name[0].toUpper();
    if (parts.size() > 2 || (parts.size() > 1 && !territoryGiven)) {
        // The engine names a variant "Language (Variant)": the variant's part is kept.
        const qsizetype open = voice.name.lastIndexOf(QLatin1Char('('));
        const QString variant = open >= 0 && voice.name.endsWith(QLatin1Char(')'))
                                    ? voice.name.mid(open + 1, voice.name.size() - open - 2)
                                    : voice.name;
        return name + QStringLiteral(" (") + variant + QLatin1Char(')');
    }
    if (territoryGiven && !locale.nativeTerritoryName().isEmpty() && locale.name().endsWith(parts[1].toUpper()))
        name += QStringLiteral(" (") + locale.nativeTerritoryName() + QLatin1Char(')');
    return name;
}

} // namespace rubai
