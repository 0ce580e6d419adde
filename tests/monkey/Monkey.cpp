// SPDX-License-Identifier: GPL-3.0-or-later
// The random walk through the real windows, in one process:
//   rubai-monkey [--seed N] [--actions N] [--seconds N]
// The same seed walks the same way. A crash, a sanitizer's finding, an event loop silent for
// 5 s or a broken file ends the walk with the seed and its last 50 actions; MONKEY_TRACE=1
// prints every action as it goes.
#include "book/RubaiStore.h"
#include "lang/AppContext.h"
#include "monkey/ActionLog.h"
#include "monkey/RandomPlatform.h"
#include "monkey/Walker.h"
#include "support/ProgramFolder.h"
#include "widgets/Tooltips.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

using namespace rubai;
using Clock = std::chrono::steady_clock;

namespace {

monkey::ActionLog theLog;
std::atomic<Clock::rep> heartbeat{0};

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

volatile std::sig_atomic_t dumped = 0;

void onDeath()
{
    dumped = 1;
    theLog.dump("a sanitizer found a fault (its report is above)");
}

void onCrash(int signal)
{
    if (!dumped)
        theLog.dump(signal == SIGABRT ? "the program aborted" : "the program crashed");
    dumped = 1;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Qt's warnings that only a fault of the program gives: a dialog opened again from inside its
// own loop, a font of no size.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    static const char* const faults[] = {"Recursive call detected", "size <= 0"};
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
    if (type != QtWarningMsg)
        return;
    for (const char* fault : faults)
        if (text.contains(fault)) {
            theLog.dump(("Qt warned: " + text).constData());
            std::_Exit(4);
        }
}

unsigned long long option(int argc, char** argv, const char* name, unsigned long long otherwise)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::strtoull(argv[i + 1], nullptr, 10);
    return otherwise;
}

} // namespace

int main(int argc, char** argv)
{
    const unsigned long long seed = option(argc, argv, "--seed", std::random_device{}());
    monkey::Walker::Limits limits;
    limits.actions = option(argc, argv, "--actions", 0);
    limits.time = std::chrono::seconds(option(argc, argv, "--seconds", limits.actions ? 0 : 60));
    theLog.setSeed(seed);
    theLog.setTrace(qEnvironmentVariableIsSet("MONKEY_TRACE"));

    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qputenv("LC_ALL", QByteArrayLiteral("ru_RU.UTF-8"));
    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path() + QLatin1Char('/') + QLatin1String(variable)));
    qInstallMessageHandler(onQtMessage);
    QApplication app(argc, argv);

    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(onDeath);
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onCrash);

    const QTemporaryDir program;
    const QTemporaryDir working;
    const QTemporaryDir scratch;
    test::installShippedModules(program.path());
    test::installShippedHelp(program.path());
    monkey::RandomPlatform platform(seed, scratch.path());
    const RubaiStore store;
    Tooltips tooltips;
    InterfaceLanguage language;
    AppContext context{program.path(), working.path(), store, platform, tooltips, language};
    monkey::Walker walker(context, platform, theLog, seed, limits, scratch.path());

    // The event loop beats ten times a second; silent for 5 s, or beating without the walk
    // acting for as long, it hangs.
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, &beat, [] { heartbeat = Clock::now().time_since_epoch().count(); });
    heartbeat = Clock::now().time_since_epoch().count();
    beat.start(100);
    std::atomic_bool done{false};
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const auto now = Clock::now();
            const bool silent = now - Clock::time_point(Clock::duration(heartbeat.load())) > std::chrono::seconds(5);
            const bool stuck = now - walker.lastAction() > std::chrono::seconds(5);
            if (!done && (silent || stuck)) {
                theLog.dump(silent ? "the event loop was silent for 5 s" : "the walk could not act for 5 s");
                std::_Exit(3);
            }
        }
    });

    const auto began = Clock::now();
    walker.start();
    const int status = app.exec();
    done = true;
    watchdog.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    if (!walker.fault().isEmpty())
        return 1;
    std::printf("random walk: seed %llu, %llu actions in %.0f s, %d restarts, %d messages, %d saves, "
                "modal loops %d deep; nothing found\nmet: %s\n",
                seed,
                theLog.count(),
                seconds,
                walker.restarts(),
                platform.messages,
                platform.saves,
                walker.deepest(),
                walker.met().toUtf8().constData());
    return status;
}
