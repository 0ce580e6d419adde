// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point for tests that need widgets: one QApplication for the whole binary, on a
// Russian desktop locale, as our readers have it. QApplication switches the C library to the
// environment's locale, so a number read with the C library would take the comma as its
// decimal point here; the tests must see that.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qputenv("LC_ALL", QByteArrayLiteral("ru_RU.UTF-8"));
    QApplication app(argc, argv);
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0 ||
        QLocale::system().decimalPoint() != QStringLiteral(",")) {
        std::fprintf(stderr, "The ru_RU.UTF-8 locale is missing; scripts/install-deps generates it.\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
