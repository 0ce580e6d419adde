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

// The box shows the styles in the interface language, so a style is known by its place.
inline constexpr int kFontStyleCount = 4; // regular, italic, bold, bold italic
int fontStyleIndex(FontStyle style);
std::optional<FontStyle> fontStyleAt(int index);

// A family name without the foundry tag the font system adds where two foundries make a
// face: "C059 [urw]" is "C059", the name other programs know the face by.
QString plainFamily(const QString& family);

// The font faces as the font box lists them: one entry per family, without the foundry
// tags the font system adds where two foundries make a face ("C059 [urw]" is "C059"),
// sorted without regard to case.
QStringList distinctFamilies(const QStringList& families);

// The sizes the size box offers.
QStringList fontSizeChoices(); // "8" ... "18"

} // namespace rubai
