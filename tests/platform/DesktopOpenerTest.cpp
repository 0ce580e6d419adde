// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's opener, run for real: a stand-in xdg-open on PATH ends as the real one does.
#include "platform/QtPlatform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace rubai {
namespace {

class DesktopOpener : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        savedPath = qgetenv("PATH");
        qputenv("PATH", folder.path().toUtf8());
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    // An opener that notes what it was asked to open, takes its time and ends with `code`.
    void installOpener(int code, const char* pause) const
    {
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + folder.filePath(QStringLiteral("asked")).toUtf8() +
                     "'\n/bin/sleep " + pause + "\nexit " + QByteArray::number(code) + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QByteArray asked() const
    {
        QFile file(folder.filePath(QStringLiteral("asked")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QtPlatform desktop{QStringLiteral("Tarvil Рубаи")};
    QTemporaryDir folder;
    QByteArray savedPath;
};

// xdg-open ends 0 when it opened the target, 3 when no tool for it is there and 4 when the
// tool it tried failed. The book goes on while it runs: only the end says how it went.
TEST_F(DesktopOpener, SaysNothingWhenTheOpenerSucceedsAndTellsWhenItEndsInFailure)
{
    const QString document = folder.filePath(QStringLiteral("Рубаи 1-2.odt"));
    const struct
    {
        int code;
        bool fails;
    } cases[] = {{0, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QFile::remove(folder.filePath(QStringLiteral("asked")));
        installOpener(c.code, "0.4");
        QObject context;
        int failures = 0;
        QElapsedTimer clock;
        clock.start();
        desktop.openExternal(document, &context, [&failures] { ++failures; });
        EXPECT_LT(clock.elapsed(), 300) << "the window waited for the opener";
        EXPECT_EQ(failures, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked() == document.toUtf8(); }, 5000));
        if (c.fails) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 5000));
            EXPECT_GE(clock.elapsed(), 400);
        } else {
            QTest::qWait(700); // well past its end
        }
        EXPECT_EQ(failures, c.fails ? 1 : 0);
    }
}

TEST_F(DesktopOpener, NoOpenerAtAllIsAFailureToo)
{
    QObject context;
    bool failed = false;
    desktop.openExternal(QStringLiteral("https://example.org/"), &context, [&failed] { failed = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }, 5000));
}

// A window that is gone before the opener ends hears nothing of it.
TEST_F(DesktopOpener, AContextGoneBeforeTheEndIsNotTold)
{
    installOpener(4, "0.3");
    auto context = std::make_unique<QObject>();
    bool failed = false;
    desktop.openExternal(QStringLiteral("mailto:a@example.org"), context.get(), [&failed] { failed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked() == "mailto:a@example.org"; }, 5000));
    context.reset();
    QTest::qWait(700);
    EXPECT_FALSE(failed);
}

} // namespace
} // namespace rubai
