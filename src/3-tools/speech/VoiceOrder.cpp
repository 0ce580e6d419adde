// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/VoiceOrder.h"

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

} // namespace rubai
