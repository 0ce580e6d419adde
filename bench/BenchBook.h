// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reader's main window as the program builds it, for benchmarks that time what happens
// in it: over a fresh program folder holding the shipped language modules.

#include "book/RubaiStore.h"
#include "lang/AppContext.h"
#include "platform/QtPlatform.h"
#include "profile/SettingsFile.h"
#include "widgets/TextFace.h"
#include "widgets/Tooltips.h"
#include "window/OpenBook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

// Benchmarks run on the offscreen platform unless QT_QPA_PLATFORM says otherwise; call this
// before the QApplication is made.
inline void useOffscreenUnlessSet()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

// The count given as the first argument, at least 1, or the default.
inline int countArgument(int argc, char** argv, int byDefault)
{
    return argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : byDefault;
}

class BenchBook
{
public:
    BenchBook()
    {
        const QDir shipped(QStringLiteral(RUBAI_SHIPPED_MODULES_DIR));
        QDir(folder()).mkpath(QStringLiteral("language"));
        for (const QString& name : shipped.entryList({QStringLiteral("*.lng")}, QDir::Files))
            QFile::copy(shipped.filePath(name), folder() + QStringLiteral("/language/") + name);
        rubai::registerTextFace();
        language.startWith(rubai::DefaultModulePath(context.folders.languages),
                           rubai::DefaultModulePath(context.folders.languages));
        book = std::make_unique<rubai::OpenBook>(context);
    }

    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    rubai::QtPlatform m_platform{QStringLiteral("bench")};
    const rubai::RubaiStore m_store;
    rubai::Tooltips m_tooltips;

public:
    rubai::InterfaceLanguage language;
    rubai::AppContext context{folder(), folder(), m_store, m_platform, m_tooltips, language};
    std::unique_ptr<rubai::OpenBook> book;
};
