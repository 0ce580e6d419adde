// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppContext.h"
#include "app/ProductIdentity.h"
#include "book/RubaiStore.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    rubai::QtPlatform platform(rubai::productName());
    const rubai::RubaiStore store;
    rubai::AppContext context{QCoreApplication::applicationDirPath(), QDir::currentPath(), store,
                              platform};

    QLabel spread(store.StoreText(1).value_or(QString()) + store.StoreText(2).value_or(QString()));
    spread.setWindowTitle(rubai::programTitle());
    spread.setAlignment(Qt::AlignCenter);
    spread.setMargin(24);
    spread.show();
    return app.exec();
}
