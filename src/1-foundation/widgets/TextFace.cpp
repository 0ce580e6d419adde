// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextFace.h"

#include <QFont>
#include <QStringList>

namespace rubai {

QString serifFaceName() { return QStringLiteral("Times New Roman"); }

void registerTextFace()
{
    // URW's Z003 is a chancery script with a full Cyrillic alphabet (fonts-urw-base35);
    // the serif faces stand in where it is missing.
    QFont::insertSubstitutions(textFaceName(),
                               {QStringLiteral("Z003"), QStringLiteral("P052"), QStringLiteral("DejaVu Serif")});
    // URW's Nimbus Roman (the same package) and Liberation Serif keep Times' widths, so the
    // translators list and its heading take the room they were laid out for.
    QFont::insertSubstitutions(
        serifFaceName(),
        {QStringLiteral("Nimbus Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

} // namespace rubai
