// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

// An INI-style profile file, read and written by the rules Windows profile files follow,
// which the settings file and the language modules rely on:
// - section and key names match without regard to case; the first matching section, and
//   the first matching key inside it, win;
// - blanks around names and values are dropped; a value in a pair of quotation marks loses
//   them;
// - a read returns at most bufferSize - 1 characters; a missing file, section or key gives
//   the default;
// - every read looks at the file afresh;
// - a write changes the key's value where it stands, or adds the key at the end of its
//   section, or adds the section at the end of the file, or creates the file; every other
//   byte of the file stays as it was.
class ProfileFile final
{
public:
    explicit ProfileFile(QString path) : m_path(std::move(path)) {}

    const QString& path() const { return m_path; }

    QString read(const QString& section, const QString& key, const QString& defaultValue,
                 int bufferSize) const;

    // Returns false when the file could not be written; callers that follow the original
    // program do not look.
    bool write(const QString& section, const QString& key, const QString& value) const;

private:
    QString m_path;
};

} // namespace rubai
