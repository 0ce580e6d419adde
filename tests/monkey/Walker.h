// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lang/AppContext.h"
#include "monkey/ActionLog.h"
#include "monkey/RandomPlatform.h"

#include <QByteArray>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <vector>

class QWidget;

namespace rubai {
class OpenBook;
}

namespace rubai::monkey {

// How the walk's log names a widget: its object name, else its class.
QByteArray nameOf(const QWidget* widget);

// The random walk: one action at a time, each drawn from the seed alone (what it meets is the
// program's), run from the event loop so that it goes on inside every modal dialog and menu
// the program opens. Every action is noted before it runs.
class Walker final : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        unsigned long long actions = 0;    // 0: no limit
        std::chrono::milliseconds time{0}; // 0: no limit
    };

    Walker(AppContext& context, RandomPlatform& platform, ActionLog& log, quint64 seed, Limits limits, QString scratch);
    ~Walker() override;

    void start();
    // What the walk found: empty when nothing.
    const QString& fault() const { return m_fault; }
    int restarts() const { return m_restarts; }
    int deepest() const { return m_deepest; }
    // The windows the walk acted in, and the book's states it met (full screen, maximised),
    // to see that a long walk reached them.
    QString met() const;
    // When the walk last acted, for the watchdog: a loop that runs but never lets the walk act
    // again is a hang too.
    std::chrono::steady_clock::time_point lastAction() const { return m_lastAction.load(); }

private:
    // One row of the table: how often it is drawn, and what it does.
    struct Action
    {
        const char* name;
        int weight;
        void (Walker::*run)();
    };
    static const std::vector<Action>& actions();

    void tick();
    bool closeInnermost(); // true when there was a window to close
    void startBook();
    void checkFiles();
    void broken(const QString& what);
    void noteWhereWeAre();

    // The actions.
    void pressKey();
    void click();
    void turnWheel();
    void typeText();
    void runOperation();
    void switchLanguage();
    void closeWindow();
    void pressButton();
    void openMenu();
    void reshapeWindow();

    QWidget* target() const;
    bool bookReachable() const;
    std::size_t draw(std::size_t count);
    double fraction();

    AppContext& m_context;
    RandomPlatform& m_platform;
    ActionLog& m_log;
    std::mt19937_64 m_random;
    Limits m_limits;
    QString m_scratch;
    std::unique_ptr<OpenBook> m_book;
    std::vector<std::pair<QKeySequence, QString>> m_keys;
    std::chrono::steady_clock::time_point m_began;
    std::set<QString> m_met;
    int m_depth = 0;
    int m_deepest = 0;
    int m_restarts = 0;
    int m_endsSeen = 0;
    bool m_stopping = false;
    QString m_fault;
    std::atomic<std::chrono::steady_clock::time_point> m_lastAction{std::chrono::steady_clock::now()};
};

} // namespace rubai::monkey
