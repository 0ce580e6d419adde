// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point for tests that need widgets: one QApplication for the whole binary, on a
// Russian desktop locale, as our readers have it. QApplication switches the C library to the
// environment's locale, so a number read with the C library would take the comma as its
// decimal point here; the tests must see that.
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>

// Each test binary names its screen (tests/CMakeLists.txt): a layout for the offscreen
// platform, or none for Qt's 800 by 600, and its pixels to a point, or none for one.
extern const char* const rubaiTestScreenLayout;
extern const char* const rubaiTestScaleFactor;

int main(int argc, char** argv)
{
    if (rubaiTestScreenLayout)
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + rubaiTestScreenLayout);
    else
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qputenv("LC_ALL", QByteArrayLiteral("ru_RU.UTF-8"));
    // The screen's pixels to a point are the test's to choose, not the caller's environment's.
    if (rubaiTestScaleFactor)
        qputenv("QT_SCALE_FACTOR", rubaiTestScaleFactor);
    else
        qunsetenv("QT_SCALE_FACTOR");
    // Whatever Qt keeps of its own (dialog settings, caches) and what the program writes for
    // the reader (exported documents) goes to a folder of the test's, never into the home
    // folder of whoever runs the tests.
    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(variable, QFile::encodeName(home.path() + QLatin1Char('/') + QLatin1String(variable)));
    QApplication app(argc, argv);
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0 ||
        QLocale::system().decimalPoint() != QStringLiteral(",")) {
        std::fprintf(stderr, "The ru_RU.UTF-8 locale is missing; scripts/install-deps generates it.\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
