// SPDX-License-Identifier: GPL-3.0-or-later
// Pages through the whole book with the Right arrow, as a reader does, and times each turn
// from the key press reaching the book picture to both pages holding their new text. The
// main window is the real one, over a fresh program folder with the shipped languages; the
// spread is painted between turns, outside the timing.
//   bench-page-turn [PASSES]      (default 3; each pass goes from spread 1 to the last)
#include "BenchBook.h"


#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double milliseconds(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

void report(const char* what, std::vector<qint64> times) // sorts its own copy
{
    std::sort(times.begin(), times.end());
    const auto at = [&times](double share) {
        return milliseconds(times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))]);
    };
    std::printf("%-32s median %.3f ms   99%% %.3f ms   worst %.3f ms\n", what, at(0.5), at(0.99),
                milliseconds(times.back()));
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int passes = countArgument(argc, argv, 3);
    BenchBook bench;
    rubai::OpenBook& book = *bench.book;
    book.show();
    QApplication::processEvents();
    auto* picture = book.findChild<QWidget*>(QStringLiteral("imgopenbook"));
    // A second argument sets the pages in another size, as a reader's settings can.
    if (argc > 2) {
        const double points = QString::fromLocal8Bit(argv[2]).toDouble();
        if (points <= 0) {
            std::fprintf(stderr, "the size must be a number of points above 0\n");
            return 1;
        }
        rubai::ReaderLook look = book.look();
        look.size = points;
        book.setLook(look);
    }
    const rubai::ReaderLook& look = book.look();

    std::vector<qint64> toLabels;
    std::vector<qint64> toPainted;
    QElapsedTimer clock;
    for (int pass = 0; pass < passes; ++pass) {
        book.setCurrentPage(1);
        book.ShowSpread();
        QApplication::processEvents();
        while (book.currentPage() + 2 < book.eofId()) {
            const rubai::PageNumber before = book.currentPage();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
            clock.start();
            QApplication::sendEvent(picture, &press);
            toLabels.push_back(clock.nsecsElapsed());
            QApplication::processEvents();
            toPainted.push_back(clock.nsecsElapsed());
            QApplication::sendEvent(picture, &release);
            if (book.currentPage() != before + 2) {
                std::fprintf(stderr, "the Right arrow did not turn the page at spread %d\n", before);
                return 1;
            }
        }
    }

    std::printf("%zu page turns (%d passes through the book), pages in %s %.2f pt%s\n", toLabels.size(),
                passes, qPrintable(look.face), look.size, look.bold ? " bold" : "");
    report("key press to page labels set:", toLabels);
    report("key press to spread painted:", toPainted);
    // A stray worst turn is the machine more often than the page: the slowest spread, taken
    // at its best over the passes, is what the layout itself costs at worst.
    const std::size_t turnsPerPass = toLabels.size() / static_cast<std::size_t>(passes);
    qint64 slowestSpread = 0;
    for (std::size_t turn = 0; turn < turnsPerPass; ++turn) {
        qint64 best = toLabels[turn];
        for (int pass = 1; pass < passes; ++pass)
            best = std::min(best, toLabels[static_cast<std::size_t>(pass) * turnsPerPass + turn]);
        slowestSpread = std::max(slowestSpread, best);
    }
    std::printf("slowest spread to labels set (best of its %d turns): %.3f ms\n", passes,
                milliseconds(slowestSpread));
    return 0;
}
