// SPDX-License-Identifier: GPL-3.0-or-later
// Times the language pass over a 10 MB module, the size of a module gone wrong (a pasted
// log, an editor's accident): the real main window, every dialog built, then passes run
// one after another, each reading the module afresh as a pass must.
//   bench-language-pass [PASSES]      (default 9)
#include "BenchBook.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The English module with ten megabytes of keys nobody asks for in front of its texts, so
// every key of a pass lies behind them.
QString writeLargeModule(const QString& programFolder)
{
    QFile english(programFolder + QStringLiteral("/language/eng.lng"));
    if (!english.open(QIODevice::ReadOnly))
        return {};
    const QByteArray texts = english.readAll();
    QByteArray padding;
    for (int n = 0; padding.size() < 10 * 1024 * 1024; ++n)
        padding += "X" + QByteArray::number(n) + "=a line of text no window asks for\r\n";
    const QString path = programFolder + QStringLiteral("/language/large.lng");
    QFile large(path);
    if (!large.open(QIODevice::WriteOnly))
        return {};
    large.write("[Language1]\r\n" + padding + texts);
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int passes = countArgument(argc, argv, 9);
    BenchBook bench;
    // Every dialog built, as when the reader has opened each of them once.
    for (const char* name : {"frmFind", "frmBMarks", "per", "font1", "frmLang", "Dialog", "Dialog1"})
        bench.language.forms().touch(QLatin1String(name));
    bench.language.setLanguagePath(writeLargeModule(bench.folder()));

    std::vector<qint64> times;
    for (int pass = 0; pass < passes; ++pass) {
        QElapsedTimer timer;
        timer.start();
        bench.language.ApplyLanguage();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("language pass over a 10 MB module: median %.1f ms   worst %.1f ms   (%d passes)\n",
                static_cast<double>(times[times.size() / 2]) / 1e6,
                static_cast<double>(times.back()) / 1e6,
                passes);
    return 0;
}
