// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

// Where the help of a language lies: the file its module names ([general] help) in the folder
// that holds the Russian help, which every module without a help of its own shows. Only a bare
// file name counts, so a module cannot send the reader to a file elsewhere.
QString helpFilePath(const QString& russianHelpPath, const QString& namedFile);

struct HelpReading
{
    enum class Outcome { Read, Missing, Unreadable };
    Outcome outcome = Outcome::Missing;
    QString text;  // the help, when read
    QString error; // the system's reason, when unreadable
};

// The help text: UTF-8, or Windows-1251 where the bytes are not UTF-8, as the modules are read.
// A file far larger than any help is read only as far as a help goes.
HelpReading readHelpFile(const QString& path);

} // namespace rubai
