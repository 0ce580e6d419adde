// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/ReaderLook.h"

#include "profile/SettingsFile.h"
#include "widgets/TextFace.h"

namespace rubai {

ReaderLook designedLook()
{
    ReaderLook look;
    look.face = textFaceName();
    look.size = 14.25;
    look.translatorFace = textFaceName();
    look.translatorSize = 12;
    look.bold = true;
    return look;
}

LookAtStart lookFromSettings(ReaderLook look, const QString& face, const QString& size, const QString& color)
{
    look.face = face;
    look.translatorFace = face;
    // A size the pages cannot show, or one too small to leave the names a size, stops here.
    const std::optional<double> points = pageFontSize(size);
    if (!points)
        return {look, false};
    look.size = *points;
    if (*points - kTranslatorSizeBelowPages <= 0)
        return {look, false};
    look.translatorSize = *points - kTranslatorSizeBelowPages;

    const std::optional<RgbColor> rgb = settingsColor(color);
    if (!rgb)
        return {look, false};
    look.color = *rgb;
    return {look, true};
}

} // namespace rubai
