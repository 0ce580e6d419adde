// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AboutLinks.h"

#include "platform/Version.h"

namespace rubai {

QString authorsMailLink(const QString& firstAddress, const QString& secondAddress)
{
    // The query is written with '&' in front of every field; the first one becomes '?'.
    const QString version = QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
    QString query = QStringLiteral("&BCC=") + secondAddress + QStringLiteral("&Subject=") +
                    QStringLiteral("Tarvil%20(Программа%20") + version + QLatin1Char(')');
    query[0] = QLatin1Char('?');
    return QStringLiteral("mailto:") + firstAddress + query;
}

} // namespace rubai
