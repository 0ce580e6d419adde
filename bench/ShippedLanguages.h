// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Puts the shipped language modules into a program folder's language folder, as the
// program's first start does.
inline void installShippedLanguages(const QString& programFolder)
{
    const QDir shipped(QStringLiteral(RUBAI_SHIPPED_MODULES_DIR));
    QDir(programFolder).mkpath(QStringLiteral("language"));
    for (const QString& name : shipped.entryList({QStringLiteral("*.lng")}, QDir::Files))
        QFile::copy(shipped.filePath(name), programFolder + QStringLiteral("/language/") + name);
}
