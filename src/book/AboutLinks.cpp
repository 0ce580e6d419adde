// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/AboutLinks.h"

namespace rubai {

QString authorsMailLink(const QString& firstAddress, const QString& secondAddress)
{
    // The query is written with '&' in front of every field; the first one becomes '?'.
    QString query = QStringLiteral("&BCC=") + secondAddress + QStringLiteral("&Subject=") +
                    QStringLiteral("Tarvil%20(Программа%202.4.72)");
    query[0] = QLatin1Char('?');
    return QStringLiteral("mailto:") + firstAddress + query;
}

} // namespace rubai
