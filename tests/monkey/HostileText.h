// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace rubai::monkey {

// What a reader's hands, a paste or a stray file can put into a text field.
inline const QStringList& hostileTexts()
{
    static const QStringList texts = {
        QStringLiteral("%1%2"),
        QStringLiteral("%1"),
        QString(10000, QChar(0x0436)),
        QString(10000, QLatin1Char('9')),
        QStringLiteral("\x01\x02\x07\t\r\n\x1b[0m"),
        QStringLiteral("Рубаи"),
        QStringLiteral("вино"),
        QStringLiteral("0"),
        QStringLiteral("-1"),
        QStringLiteral("2633"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("1e309"),
        QStringLiteral("NaN"),
        QStringLiteral(" 7"),
        QStringLiteral("3,5"),
        QStringLiteral("3.5"),
        QString(),
        QStringLiteral("\""),
        QStringLiteral("../../etc/passwd"),
        QString::fromUtf8("\xF0\x9F\x98\x80 \xE2\x80\xAE\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x80\x8B"),
        QString(QChar(0xD800)), // half a surrogate pair
    };
    return texts;
}

} // namespace rubai::monkey
