// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/PageReading.h"

#include <QStringList>

namespace rubai {
namespace {

QString rubaiName(int rubai) { return QStringLiteral("Рубаи ") + QString::number(rubai); }

} // namespace

Reading pageReading(int rubai, const QString& storedText, const QString& translator)
{
    // The stored text keeps CR LF and ends with an empty line; a screen reader wants the
    // lines alone (trimming takes the CR).
    QStringList lines;
    for (const QString& line : storedText.split(QLatin1Char('\n'))) {
        const QString verse = line.trimmed();
        if (!verse.isEmpty())
            lines.append(verse);
    }
    if (!translator.trimmed().isEmpty())
        lines.append(QStringLiteral("— ") + translator.trimmed());
    return {rubaiName(rubai), lines.join(QLatin1Char('\n'))};
}

Reading spreadReading(int leftRubai, const Reading& left, const Reading& right)
{
    return {rubaiName(leftRubai) + QStringLiteral(" и ") + QString::number(leftRubai + 1),
            left.name + QLatin1Char('\n') + left.description + QStringLiteral("\n\n") + right.name + QLatin1Char('\n') +
                right.description};
}

} // namespace rubai
