// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of the program started at the same instant: exactly one goes on.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Launches a small probe program as separate processes that share one private runtime folder and
// one display name, and tells from the word each prints whether it got the lock. start returns
// without waiting, while answer blocks until the process has ended, so copies meant to compete
// must all be started before the first is asked.
class InstanceRace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":race"));
    }
    std::unique_ptr<QProcess> start(const QString& holdMs) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(RUBAI_RACE_PROBE), {holdMs});
        return process;
    }
    static QString answer(QProcess& process)
    {
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    QTemporaryDir runtime; // made 0700, as a runtime folder is
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(InstanceRace, OfFourCopiesStartedTogetherExactlyOneGoesOn)
{
    std::vector<std::unique_ptr<QProcess>> copies;
    // The 1500 ms hold keeps the winner's lock taken while the others try; were it too short, a
    // late starter could also print "held".
    for (int i = 0; i < 4; ++i)
        copies.push_back(start(QStringLiteral("1500")));
    int held = 0;
    for (auto& copy : copies)
        held += answer(*copy) == QStringLiteral("held") ? 1 : 0;
    EXPECT_EQ(held, 1);

    // When it has ended, the next copy goes on.
    EXPECT_EQ(answer(*start(QStringLiteral("0"))), QStringLiteral("held"));
}

TEST_F(InstanceRace, ALockLeftByAKilledCopyIsTakenOver)
{
    auto killed = start(QStringLiteral("60000"));
    // The probe prints only after trying the lock, so readable output means the attempt is over
    // before the kill.
    ASSERT_TRUE(killed->waitForReadyRead(10000));
    EXPECT_EQ(QString::fromUtf8(killed->readAllStandardOutput()).trimmed(), QStringLiteral("held"));
    killed->kill();
    killed->waitForFinished();
    EXPECT_EQ(answer(*start(QStringLiteral("0"))), QStringLiteral("held"));
}

} // namespace
