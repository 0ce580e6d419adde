// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace rubai::test {

// Finds the shipped modules and help texts through paths fixed at build time and copies them into
// a test's program folder.
QString shippedModulesFolder() { return QStringLiteral(RUBAI_SHIPPED_MODULES_DIR); }

QString shippedHelpFolder() { return QStringLiteral(RUBAI_SHIPPED_HELP_DIR); }

void installShippedHelp(const QString& programFolder)
{
    const QDir source(shippedHelpFolder());
    for (const QString& name : source.entryList({QStringLiteral("*.txt")}, QDir::Files))
        QFile::copy(source.filePath(name), programFolder + QLatin1Char('/') + name);
}

void installShippedModules(const QString& programFolder)
{
    const QDir source(shippedModulesFolder());
    // QFile::copy creates no folders, so this one must exist first; it also never overwrites, so a
    // file already there stays.
    QDir(programFolder).mkpath(QStringLiteral("language"));
    for (const QString& name : source.entryList({QStringLiteral("*.lng")}, QDir::Files))
        QFile::copy(source.filePath(name), programFolder + QStringLiteral("/language/") + name);
}

} // namespace rubai::test
