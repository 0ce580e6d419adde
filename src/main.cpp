// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppContext.h"
#include "app/ProductIdentity.h"
#include "app/TextFace.h"
#include "book/OpenBook.h"
#include "book/RubaiStore.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>

// Builds the objects the book depends on, opens its window and runs the event loop, whose exit
// code becomes the program's.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rubai::registerTextFace();

    rubai::QtPlatform platform(rubai::productName());
    const rubai::RubaiStore store;
    rubai::AppContext context{QCoreApplication::applicationDirPath(), QDir::currentPath(), store,
                              platform};

    // Declared last, so it is destroyed first, while the context, store and platform still exist.
    rubai::OpenBook book(context);
    book.show();
    return app.exec();
}
