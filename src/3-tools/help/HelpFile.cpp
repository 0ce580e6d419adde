// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpFile.h"

#include "profile/ProfileText.h"

#include <QFile>
#include <QFileInfo>

namespace rubai {
namespace {

// Every shipped help is some ten kilobytes; a megabyte is a file that is no help.
constexpr qint64 kLongestHelp = 1 << 20;

} // namespace

QString helpFilePath(const QString& russianHelpPath, const QString& namedFile)
{
    const QString name = namedFile.trimmed();
    // Either kind of slash disqualifies the name, whatever the platform, and so do "." and "..",
    // which name folders. With the Russian help at /app/ru.txt, "en.txt" gives /app/en.txt, while
    // "../en.txt" or an empty name gives /app/ru.txt.
    const bool bare = !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                      name != QStringLiteral(".") && name != QStringLiteral("..");
    if (!bare)
        return russianHelpPath;
    return QFileInfo(russianHelpPath).absolutePath() + QLatin1Char('/') + name;
}

HelpReading readHelpFile(const QString& path)
{
    HelpReading reading;
    const QFileInfo info(path);
    // The outcome starts as Missing, so an absent file needs no error text.
    if (!info.exists())
        return reading;
    QFile file(path);
    // The folder test comes first, so a folder is not opened and gets fixed words as its error.
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        reading.outcome = HelpReading::Outcome::Unreadable;
        reading.error = info.isDir() ? QStringLiteral("Is a directory") : file.errorString();
        return reading;
    }
    const QByteArray bytes = file.read(kLongestHelp);
    reading.outcome = HelpReading::Outcome::Read;
    reading.text = decodeProfileLine(bytes);
    // A leading byte order mark would otherwise stay as the first character of the text.
    if (reading.text.startsWith(QChar(0xFEFF)))
        reading.text.remove(0, 1);
    return reading;
}

} // namespace rubai
