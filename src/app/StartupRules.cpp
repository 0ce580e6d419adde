// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupRules.h"

#include <QDir>
#include <QFile>

namespace rubai {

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
    // Reads digits up to the first other character: "10-rc1" gives 10. An absent part or one
    // without leading digits gives 0, as toInt does for an empty string.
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

Refusal alreadyRunningMessage()
{
    return {QStringLiteral("Error..."), QStringLiteral("Programm already started!!!\r\n:-(")};
}

QStringList shippedModuleNames()
{
    return {QStringLiteral("eng.lng"), QStringLiteral("rus.lng"), QStringLiteral("tl.lng"),
            QStringLiteral("fr.lng"),  QStringLiteral("de.lng"),  QStringLiteral("5.lng")};
}

void installSupportFiles(const QString& programFolder)
{
    const QDir program(programFolder);
    // mkdir makes one level only, so the program folder must exist. Its false result for a folder
    // already there is of no concern.
    program.mkdir(QStringLiteral("language"));
    for (const QString& name : shippedModuleNames()) {
        const QString target = program.filePath(QStringLiteral("language/") + name);
        if (!QFile::exists(target)) // never over a module already in place
            QFile::copy(program.filePath(name), target);
    }
    // The copies beside the program go whether or not they were needed, and so do the
    // modules of older versions.
    QStringList removed = shippedModuleNames();
    // Names are relative to the program folder. The plain ones therefore hit the copies beside the
    // program, while the prefixed ones reach into the language folder, whose fresh copies are not
    // listed.
    removed << QStringLiteral("language/1.lng") << QStringLiteral("language/2.lng")
            << QStringLiteral("language/3.lng") << QStringLiteral("language/4.lng");
    for (const QString& name : removed)
        QFile::remove(program.filePath(name));
}

} // namespace rubai
