// SPDX-License-Identifier: GPL-3.0-or-later
// Times the whole-book search as the search window runs it, for a few typical queries with
// and without match case, against the floor: a bare scan of the same kept texts (folded ones
// without match case) with Qt's substring test on each, timed in the same run,
// alternating with the search. Then times the search window itself: made hidden, and listing
// the hits of " " (every rubai).
//   bench-search [RUNS]      (default 301 timings of each query in each mode)
#include "book/RubaiStore.h"
#include "lang/AppContext.h"
#include "platform/QtPlatform.h"
#include "search/FindDialog.h"
#include "search/SearchRules.h"
#include "widgets/Tooltips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double milliseconds(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

double median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return milliseconds(times[times.size() / 2]);
}

// What the search cannot do without: one substring test per kept text.
int bareScan(const std::vector<QString>& texts, const QString& query)
{
    int hits = 0;
    for (const QString& text : texts)
        hits += text.contains(query) ? 1 : 0;
    return hits;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 301;

    const rubai::RubaiStore store;
    const rubai::BookSearch search(store);
    QElapsedTimer clock;
    clock.start();
    search.find(QStringLiteral("вино"), false, rubai::InterfaceTexts::ownText(rubai::UiText::SearchSummary));
    std::printf("first search, reading and lower-casing the book: %.3f ms\n\n", milliseconds(clock.nsecsElapsed()));

    const char* const queries[] = {"вино", "кувшин", "Ах", "ГОНЧАР", "гончар, постой", "ещё", "xyz", "о о", " "};
    for (const char* typed : queries) // the kept texts made and warm before any timing
        for (const bool matchCase : {false, true})
            search.find(
                QString::fromUtf8(typed), matchCase, rubai::InterfaceTexts::ownText(rubai::UiText::SearchSummary));
    std::printf("%-18s %-10s %6s %12s %12s %7s\n", "query", "case", "hits", "search", "bare scan", "ratio");
    for (const char* typed : queries) {
        for (const bool matchCase : {false, true}) {
            const QString query = QString::fromUtf8(typed);
            const QString scanned = matchCase ? query : rubai::foldedForSearch(query);
            const std::vector<QString>& texts = matchCase ? search.texts() : search.foldedTexts();
            std::vector<qint64> searchTimes;
            std::vector<qint64> floorTimes;
            int hits = 0;
            int floorHits = 0;
            for (int run = 0; run < runs; ++run) {
                clock.start();
                hits = search.find(query, matchCase, rubai::InterfaceTexts::ownText(rubai::UiText::SearchSummary))
                           .hitCount;
                searchTimes.push_back(clock.nsecsElapsed());
                clock.start();
                floorHits = bareScan(texts, scanned);
                floorTimes.push_back(clock.nsecsElapsed());
            }
            if (hits != floorHits) {
                std::fprintf(stderr, "\"%s\": the search found %d, the bare scan %d\n", typed, hits, floorHits);
                return 1;
            }
            const double searchMedian = median(searchTimes);
            const double floorMedian = median(floorTimes);
            const QString shown = (QLatin1Char('"') + query + QLatin1Char('"')).leftJustified(18);
            std::printf("%s %-10s %6d %9.3f ms %9.3f ms %7.2f\n",
                        qPrintable(shown),
                        matchCase ? "match" : "any",
                        hits,
                        searchMedian,
                        floorMedian,
                        searchMedian / floorMedian);
        }
    }

    // The window: " " typed, then the search button, to the list holding all 2632 lines, and
    // on to the list painted.
    QTemporaryDir folder;
    rubai::QtPlatform platform(QStringLiteral("bench"));
    rubai::Tooltips tooltips;
    rubai::InterfaceLanguage language;
    rubai::AppContext context{folder.path(), folder.path(), store, platform, tooltips, language};
    // Made hidden with its load step, as its first showing makes it.
    clock.start();
    auto* dialog = new rubai::FindDialog(context, nullptr);
    const qint64 made = clock.nsecsElapsed();
    clock.start();
    delete new rubai::FindDialog(context, nullptr);
    std::printf("\nsearch window made hidden: first %.3f ms, again %.3f ms\n",
                milliseconds(made),
                milliseconds(clock.nsecsElapsed()));
    dialog->show();
    QApplication::processEvents();
    dialog->findChild<QLineEdit*>(QStringLiteral("txtFind"))->setText(QStringLiteral(" "));
    auto* find = dialog->findChild<QPushButton*>(QStringLiteral("cmdFind"));
    const auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("lstFound"));
    std::vector<qint64> toListed;
    std::vector<qint64> toPainted;
    const int windowRuns = std::max(1, runs / 10);
    for (int run = 0; run < windowRuns; ++run) {
        clock.start();
        find->click();
        toListed.push_back(clock.nsecsElapsed());
        QApplication::processEvents();
        toPainted.push_back(clock.nsecsElapsed());
        if (list->model()->rowCount() != 2632) {
            std::fprintf(stderr, "the list holds %d lines, not 2632\n", list->model()->rowCount());
            return 1;
        }
    }
    std::printf("search window, \" \" (2632 hits), %d runs: click to list filled %.3f ms, to list "
                "painted %.3f ms\n",
                windowRuns,
                median(toListed),
                median(toPainted));
    delete dialog;
    return 0;
}
