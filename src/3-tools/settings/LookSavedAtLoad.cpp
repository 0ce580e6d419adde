// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LookSavedAtLoad.h"

#include "profile/SettingsFile.h"
#include "widgets/FontStyle.h"
#include "widgets/TextFace.h"

#include <cmath>

namespace rubai {

// Writes the saved look back at start: saveLookAtStart reads the three settings, lookSavedAtLoad
// decides what to keep, and the result goes out through the same SettingsFile.
std::optional<SavedLook> lookSavedAtLoad(const SavedLook& read, double pageSize)
{
    if (read.face != textFaceName())
        return std::nullopt;
    const QStringList sizes = fontSizeChoices();
    QString size;
    // With halves going to even, a page size of 14.5 is looked up as "14"; if neither size is
    // listed, the empty string is saved.
    if (sizes.contains(read.size))
        size = read.size;
    else if (const QString rounded = QString::number(std::nearbyint(pageSize)); sizes.contains(rounded))
        size = rounded;
    return SavedLook{read.face, size, read.color};
}

bool saveLookAtStart(const ReaderFolders& folders, double pageSize)
{
    const SettingsFile settings(folders);
    const std::optional<SavedLook> look =
        lookSavedAtLoad({settings.readFont(), settings.readFontSize(), settings.readForeColor()}, pageSize);
    // Another face means nothing to write, which counts as success.
    if (!look)
        return true;
    // In the font dialog's order: colour, face, size; one that fails leaves the others saved.
    const bool color = settings.writeForeColor(look->color);
    const bool face = settings.writeFont(look->face);
    const bool size = settings.writeFontSize(look->size);
    return color && face && size;
}

} // namespace rubai
