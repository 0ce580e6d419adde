// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: the smallest Qt Widgets program that shows a window with two labels of
// the same text as the reader's first spread, quitting after its first paint.
#include "FirstPaint.h"

#include "book/RubaiStore.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const rubai::RubaiStore store;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* left = new QLabel(store.StoreText(1).value_or(QString()));
    layout->addWidget(left);
    layout->addWidget(new QLabel(store.StoreText(2).value_or(QString())));
    window.resize(662, 487);
    QuitAfterFirstPaint quit;
    left->installEventFilter(&quit);
    window.show();
    return app.exec();
}
