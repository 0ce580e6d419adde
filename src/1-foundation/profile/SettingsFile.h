// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ReaderFolders.h"
#include "profile/ProfileFile.h"
#include "profile/ReaderLook.h"

#include <optional>

namespace rubai {

// qel2.ini in the settings folder: the reader's text face, size and colour, the interface
// language, the spread last read and the book's zoom, kept across runs. Sections are looked up as "general" and written
// as "General"; profile matching makes them one section.
class SettingsFile final
{
public:
    explicit SettingsFile(const ReaderFolders& folders);

    static QString defaultFontName();
    static QString defaultFontSize();
    static QString defaultForeColor();

    // Each read looks at the file afresh; at most 254 characters come back.
    QString readFont() const;
    QString readFontSize() const;
    QString readForeColor() const;
    QString readLanguage() const;   // the default is the program's own eng.lng
    bool remembersLanguage() const; // whether the file names a language at all
    // The left page of the spread the reader last had open; empty when the file has none
    // (a new file, or one another program wrote).
    QString readLastSpread() const;
    // The designed look with the saved face, size and colour on it (see lookFromSettings).
    LookAtStart readLook() const;
    QString readZoom() const; // the book's zoom in whole percent; empty when none is kept

    // Each write is whole or not at all; false when the file could not be written.
    bool writeForeColor(const QString& value) const;
    bool writeFont(const QString& value) const;
    bool writeFontSize(const QString& value) const;
    bool writeLanguage(const QString& value) const;
    bool writeLastSpread(const QString& value) const;
    bool writeZoom(const QString& value) const;

    const QString& path() const { return m_file.path(); }

private:
    QString m_defaultModule;
    ProfileFile m_file;
};

// A number as the settings file holds it: the locale's syntax first, then the plain one.
std::optional<double> settingsNumber(const QString& text);

// The largest text size the pages take. At 48 points a page still holds a four-line rubai
// with its broken lines; a larger size would push the verse off the page.
inline constexpr double kLargestPageFontSize = 48;

// A text size the pages can show: a finite number above 0 and at most the largest size.
// Anything else (not a number, nan, inf, 1e30) is a size the pages refuse.
std::optional<double> pageFontSize(const QString& text);

// A colour as the settings file holds it: a 32-bit integer 0x00BBGGRR. Anything else
// (not a number, out of range, a value with the top byte set) is refused.
std::optional<quint32> settingsColor(const QString& text);

// The language module used when none is remembered, and every batch's fallback.
QString DefaultModulePath(const QString& languageFolder);

} // namespace rubai
