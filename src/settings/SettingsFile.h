// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ProfileFile.h"

namespace rubai {

// qel2.ini in the program folder: the reader's text face, size and colour and the interface
// language, kept across runs. Sections are looked up as "general" and written as "General";
// profile matching makes them one section.
class SettingsFile final
{
public:
    explicit SettingsFile(const QString& programFolder);

    static QString defaultFontName();
    static QString defaultFontSize();
    static QString defaultForeColor();

    // Each read looks at the file afresh; at most 254 characters come back.
    QString readFont() const;
    QString readFontSize() const;
    QString readForeColor() const;
    QString readLanguage() const; // the default is the program's own eng.lng

    void writeForeColor(const QString& value) const;
    void writeFont(const QString& value) const;
    void writeFontSize(const QString& value) const;
    void writeLanguage(const QString& value) const;

    const QString& path() const { return m_file.path(); }

private:
    QString m_programFolder;
    ProfileFile m_file;
};

// The language module used when none is remembered, and every batch's fallback.
QString DefaultModulePath(const QString& programFolder);

} // namespace rubai
