// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FontStyle.h"

#include <algorithm>

namespace rubai {

// Packs a font style into an index, bold counting 2 and italic 1, which fontStyleAt unpacks, and
// prepares family names and sizes for the font dialog's lists.
int fontStyleIndex(FontStyle style) { return (style.bold ? 2 : 0) + (style.italic ? 1 : 0); }

std::optional<FontStyle> fontStyleAt(int index)
{
    if (index < 0 || index >= kFontStyleCount)
        return std::nullopt;
    // Index 2 is bold alone; 3, being odd, is bold italic.
    return FontStyle{index >= 2, index % 2 == 1};
}

QString plainFamily(const QString& family)
{
    // A foundry tag is a bracketed word at the end, after a blank.
    const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
    // A tag with nothing before it stays, so " [urw]" does not become an empty name.
    if (open > 0 && family.endsWith(QLatin1Char(']')))
        return family.left(open);
    return family;
}

QStringList distinctFamilies(const QStringList& families)
{
    QStringList names;
    for (const QString& family : families)
        names.append(plainFamily(family));
    // Duplicates show only once the tags are gone; names differing in case both stay.
    names.removeDuplicates();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QStringList fontSizeChoices()
{
    return {QStringLiteral("8"),
            QStringLiteral("10"),
            QStringLiteral("12"),
            QStringLiteral("14"),
            QStringLiteral("16"),
            QStringLiteral("18")};
}

} // namespace rubai
