// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FontStyle.h"

#include <QLocale>

namespace rubai {

// Converts font and colour settings to and from text. The position of a name in this list is also
// its code, 2 for bold plus 1 for italic, and both conversions rely on it, so the order must not
// change.
QStringList fontStyleNames()
{
    return {QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
            QStringLiteral("Bold Italic")};
}

QString fontStyleName(FontStyle style)
{
    return fontStyleNames().at((style.bold ? 2 : 0) + (style.italic ? 1 : 0));
}

std::optional<FontStyle> fontStyleFromName(const QString& name)
{
    const qsizetype index = fontStyleNames().indexOf(name);
    if (index < 0)
        return std::nullopt;
    // Index 3, "Bold Italic", gives bold since 3 >= 2 and italic since 3 % 2 is 1.
    return FontStyle{index >= 2, index % 2 == 1};
}

QStringList fontSizeChoices()
{
    return {QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"),
            QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18")};
}

std::optional<double> settingsNumber(const QString& text)
{
    bool ok = false;
    // The default locale goes first, so "10,5" is read where a comma is the decimal sign; "10.5"
    // can still be read by the C locale.
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<quint32> settingsColor(const QString& text)
{
    bool ok = false;
    // Parsed as signed 64-bit, so that -1 or 16777216 reaches the range check instead of wrapping
    // into a valid colour.
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return static_cast<quint32>(value);
}

} // namespace rubai
