// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupRules.h"

#include <QDir>
#include <QFile>

namespace rubai {

// Turns a version text into a pass or a refusal, builds two start-up messages and puts the
// language modules in place. systemVersionFrom supplies the two numbers whose sum
// refusalForSystemVersion compares with 5: 4.0 is refused, while 4.1 passes. The message functions
// only return title and text, so showing them is the caller's part. shippedModuleNames is the
// single list behind both copying and clearing up in installSupportFiles.
std::optional<Refusal> refusalForSystemVersion(int major, int minor)
{
    if (major + minor >= 5)
        return std::nullopt;
    return Refusal{QStringLiteral("От авторов..."),
                   QStringLiteral("К сожалению Windows 95, не поддерживается.\r\n"
                                  "попробуйте Windows 98, 2000 или XP")};
}

std::pair<int, int> systemVersionFrom(const QString& versionText)
{
    const QStringList parts = versionText.split(QLatin1Char('.'));
    // Takes the leading digits of one part, so "18-amd64" gives 18. A missing part, or one that
    // starts with no digit, gives 0; the text "6" therefore yields {6, 0}.
    const auto number = [&parts](qsizetype index) {
        if (index >= parts.size())
            return 0;
        QString digits;
        for (const QChar c : parts[index]) {
            if (!c.isDigit())
                break;
            digits += c;
        }
        return digits.toInt();
    };
    return {number(0), number(1)};
}

Refusal alreadyRunningMessage(const InterfaceTexts& texts)
{
    return {texts.text(UiText::AlreadyRunningTitle), texts.text(UiText::AlreadyRunning)};
}

QStringList shippedModuleNames()
{
    return {QStringLiteral("eng.lng"),
            QStringLiteral("rus.lng"),
            QStringLiteral("tl.lng"),
            QStringLiteral("fr.lng"),
            QStringLiteral("de.lng"),
            QStringLiteral("5.lng")};
}

void installSupportFiles(const ReaderFolders& folders)
{
    QDir().mkpath(folders.settings);
    const QDir languages(folders.languages);
    languages.mkpath(QStringLiteral("."));
    // Folders are tried in list order, and the first one that supplies a name wins. A copy from a
    // folder without that file merely fails, which leaves the name open for the next folder.
    for (const QString& source : folders.shippedModules)
        for (const QString& name : shippedModuleNames()) {
            const QString target = languages.filePath(name);
            if (!QFile::exists(target)) // never over a module already in place
                QFile::copy(QDir(source).filePath(name), target);
        }
    // Without this flag the shipped folders are only read from, and the retired modules stay too.
    if (!folders.movesShippedModules)
        return;
    // The copies beside the program go whether or not they were needed, and so do the
    // modules of older versions.
    const QDir program(folders.shippedModules.value(0));
    // Must run after the copy loop, since these files may be its source.
    for (const QString& name : shippedModuleNames())
        QFile::remove(program.filePath(name));
    for (const char* retired : {"1.lng", "2.lng", "3.lng", "4.lng"})
        QFile::remove(languages.filePath(QLatin1String(retired)));
}

} // namespace rubai
