// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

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

    QString read(const QString& section, const QString& key, const QString& defaultValue, int bufferSize) const;

    // Returns false when the file could not be written, or when a name or the value holds
    // a line break (which would corrupt the file: nothing is written then).
    bool write(const QString& section, const QString& key, const QString& value) const;

    // Whether text can stand in a profile file: no CR, no LF.
    static bool isOneLine(const QString& text);

private:
    QString m_path;
};

// A profile file read once, for a batch of lookups that must not read it again for every key
// (a language pass asks for some fifty keys; a module can be megabytes long). Lookups follow
// the same rules as ProfileFile::read; the file is looked at only when the snapshot is made.
class ProfileSnapshot final
{
public:
    explicit ProfileSnapshot(const QString& path);

    QString read(const QString& section, const QString& key, const QString& defaultValue, int bufferSize) const;
    // Many keys of one section in one pass over it: each key that is there, with its value as
    // read() gives it; keys not there are left out.
    QHash<QString, QString> read(const QString& section, const QStringList& keys, int bufferSize) const;

private:
    struct Section
    {
        QByteArray foldedName;
        qsizetype bodyStart = 0; // the line after its header
        qsizetype bodyEnd = 0;   // the next section's header, or the end of the file
    };
    const Section* findSection(const QString& name) const;

    QByteArray m_bytes;
    std::vector<Section> m_sections; // the first section of each name, in file order
};

} // namespace rubai
