// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the reader's main window as the program does after its splash (the start's language
// module, settings, the first language pass, the contents list, the first spread) and quits
// once the first spread has been painted. The program folder is the folder given.
#include "FirstPaint.h"

#include "book/RubaiStore.h"
#include "lang/AppContext.h"
#include "platform/QtPlatform.h"
#include "widgets/TextFace.h"
#include "widgets/Tooltips.h"
#include "window/OpenBook.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString programFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    rubai::registerTextFace();
    rubai::QtPlatform platform(QStringLiteral("bench"));
    const rubai::RubaiStore store;
    rubai::Tooltips tooltips;
    rubai::InterfaceLanguage language;
    rubai::AppContext context{programFolder, programFolder, store, platform, tooltips, language};
    rubai::startInRememberedLanguage(language, context.folders, QLocale::system().uiLanguages());
    rubai::OpenBook book(context);
    QuitAfterFirstPaint quit;
    book.findChild<QLabel*>(QStringLiteral("TxtLeft"))->installEventFilter(&quit);
    book.show();
    return app.exec();
}
