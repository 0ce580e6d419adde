// SPDX-License-Identifier: GPL-3.0-or-later
// Pages through the whole book with the Right arrow, as a reader does, and times each turn
// from the key press reaching the book picture to both pages holding their new text. The
// main window is the real one, over a fresh program folder with the shipped languages; the
// spread is painted between turns, outside the timing.
//   bench-page-turn [--zoom PERCENT | --full-screen] [PASSES] [POINTS]
// PASSES defaults to 3, each pass going from spread 1 to the last. With --zoom or
// --full-screen the book is drawn on a screen of 1920 by 1080, at that zoom step or filling
// the screen.
#include "BenchBook.h"
#include "book/BookZoom.h"
#include "window/WindowZoom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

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
    std::printf(
        "%-32s median %.3f ms   99%% %.3f ms   worst %.3f ms\n", what, at(0.5), at(0.99), milliseconds(times.back()));
}

// Counts the paints of the widget it watches, to be sure a turn's paint was timed.
class PaintCount final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// How large the book is drawn: the zoom step in percent (0: as a start opens it), or the
// whole screen.
struct Size
{
    int percent = 0;
    bool fullScreen = false;
};

// Takes the size options out of the arguments, leaving the program's name and the rest.
bool takeSizeOptions(std::vector<char*>& arguments, Size& size)
{
    for (std::size_t n = 1; n < arguments.size();) {
        const QByteArray option(arguments[n]);
        if (option == "--full-screen") {
            size.fullScreen = true;
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(n));
        } else if (option == "--zoom" && n + 1 < arguments.size()) {
            size.percent = QByteArray(arguments[n + 1]).toInt();
            const auto& steps = rubai::zoom::kSteps;
            if (std::find(steps.begin(), steps.end(), size.percent) == steps.end()) {
                std::fprintf(stderr, "the zoom must be one of the steps 100, 125, 150, 175, 200, 250, 300\n");
                return false;
            }
            const auto at = arguments.begin() + static_cast<std::ptrdiff_t>(n);
            arguments.erase(at, at + 2);
        } else if (option.startsWith('-')) {
            std::fprintf(stderr, "unknown option %s\n", option.constData());
            return false;
        } else {
            ++n;
        }
    }
    return true;
}

// Brings the book to its size, and says whether it got there.
bool takeSize(rubai::OpenBook& book, const Size& size)
{
    rubai::WindowZoom& zoom = book.zoom();
    if (size.percent != 0) {
        zoom.actualSize();
        while (qRound(zoom.scale() * 100) < size.percent)
            zoom.zoomIn();
    }
    if (size.fullScreen)
        zoom.toggleFullScreen();
    auto* client = book.findChild<QWidget*>(QStringLiteral("client"));
    return QTest::qWaitFor(
        [&] {
            if (size.fullScreen)
                return zoom.isFullScreen() && client->size() == book.screen()->size();
            return size.percent == 0 || qRound(zoom.scale() * 100) == size.percent;
        },
        3000);
}

} // namespace

int main(int argc, char** argv)
{
    Size size;
    std::vector<char*> arguments(argv, argv + argc);
    if (!takeSizeOptions(arguments, size))
        return 1;
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    // A larger book is drawn on the screen most readers have.
    if ((size.percent != 0 || size.fullScreen) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=" RUBAI_FULL_HD_SCREEN));
    useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int passes = countArgument(argc, argv, 3);
    BenchBook bench;
    rubai::OpenBook& book = *bench.book;
    book.show();
    QApplication::processEvents();
    if (!takeSize(book, size)) {
        std::fprintf(stderr, "the book did not take the size asked for\n");
        return 1;
    }
    QApplication::processEvents();
    auto* picture = book.findChild<QWidget*>(QStringLiteral("imgopenbook"));
    PaintCount paints;
    book.findChild<QWidget*>(QStringLiteral("TxtLeft"))->installEventFilter(&paints);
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

    if (paints.paints < static_cast<int>(toPainted.size())) {
        std::fprintf(stderr, "the left page painted %d times in %zu turns\n", paints.paints, toPainted.size());
        return 1;
    }
    const QSize client = book.findChild<QWidget*>(QStringLiteral("client"))->size();
    std::printf("%zu page turns (%d passes through the book), pages in %s %.2f pt%s, zoom %d %%, window %dx%d%s\n",
                toLabels.size(),
                passes,
                qPrintable(look.face),
                look.size,
                look.bold ? " bold" : "",
                qRound(book.zoom().scale() * 100),
                client.width(),
                client.height(),
                book.zoom().isFullScreen() ? " (full screen)" : "");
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
    std::printf("slowest spread to labels set (best of its %d turns): %.3f ms\n", passes, milliseconds(slowestSpread));
    return 0;
}
