// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the program's start, for the race test: takes the running-copy lock, says
// whether it got it, and keeps it for the time given in milliseconds.
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const rubai::InstanceLock lock(QStringLiteral("Tarvil Рубаи race"));
    std::printf("%s\n", lock.isHeld() ? "held" : "refused");
    std::fflush(stdout);
    QThread::msleep(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000);
    return 0;
}
