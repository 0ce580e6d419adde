// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace rubai {

// The four styles of the font dialog's style box, in its order.
struct FontStyle
{
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

QStringList fontStyleNames(); // "Regular", "Italic", "Bold", "Bold Italic"
QString fontStyleName(FontStyle style);
std::optional<FontStyle> fontStyleFromName(const QString& name);

// The sizes the size box offers.
QStringList fontSizeChoices(); // "8" ... "18"

} // namespace rubai
