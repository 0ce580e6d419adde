// SPDX-License-Identifier: GPL-3.0-or-later
// The speech element on the real espeak-ng, checked by what it records (read back with sox):
// lengths, pitch and headers, never bytes, which differ from one reading to the next.
#include "speech/SpeechEngine.h"

#include "book/RubaiStore.h"
#include "speech/SoundCheck.h"
#include "speech/SpeechService.h"
#include "support/SmallDisk.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

namespace rubai {
namespace {

using End = ReadingOutcome::End;

// Runs real readings through the shared engine and judges them by their outcomes and the files
// they leave. A test sets voice, speed, pitch and file name on the service, then calls speak(),
// which returns before the reading ends. The end comes back as readingFinished, which SetUp
// appends to outcomes while the test spins the event loop. The engine carries over from test to
// test; the service, working folder and outcomes are new for each one.
class SpeechEngineTest : public ::testing::Test
{
protected:
    SpeechEngine& engine = SpeechEngine::shared();
    QTemporaryDir workingFolder;
    // Declared after engine and workingFolder because it is built from both, and so also destroyed
    // before them.
    SpeechService service{engine, workingFolder.path(), nullptr};
    const RubaiStore store;
    std::vector<ReadingOutcome> outcomes;

    void SetUp() override
    {
        QObject::connect(&service, &SpeechService::readingFinished, &service, [this](const ReadingOutcome& outcome) {
            outcomes.push_back(outcome);
        });
    }

    // Reads text as set up and waits for its end.
    ReadingOutcome readAndWait(const QString& text)
    {
        // Counted before speak(), so an outcome that arrives at once is not missed and those of
        // earlier readings in the same test are not taken for this one.
        const std::size_t before = outcomes.size();
        EXPECT_TRUE(service.speak(text));
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcomes.size() > before; }, 60000));
        // After a timeout outcomes may be empty, where back() is undefined; a default outcome lets
        // the caller's checks run on.
        return outcomes.size() > before ? outcomes.back() : ReadingOutcome{};
    }

    // Records rubai 1 in the first (Russian) voice into name, at a speed and pitch.
    QString record(const QString& name, int speed, int pitch)
    {
        service.select(1);
        service.setSpeed(speed);
        service.setPitch(pitch);
        service.setOutputFile(name);
        const ReadingOutcome outcome = readAndWait(*store.StoreText(1));
        EXPECT_EQ(outcome.end, End::Recorded) << qPrintable(outcome.error);
        // The path is returned even when the recording failed: the check above is an EXPECT, since
        // ASSERT cannot be used in a function that returns a value.
        return workingFolder.filePath(name);
    }

    // Plain files directly in the working folder; hidden ones and those in subfolders are not
    // listed.
    QStringList filesMade() const { return QDir(workingFolder.path()).entryList(QDir::Files); }
};

TEST_F(SpeechEngineTest, TheRussianVoiceLeadsTheEngineList)
{
    // Engines are numbered from 1 while voices() counts from 0, so engine 1 is constFirst(). More
    // than one is required so that the loop below tries two different engines, the first and the
    // last.
    ASSERT_GT(service.engineCount(), 1);
    EXPECT_EQ(service.engineName(1), QStringLiteral("Русский"));
    EXPECT_EQ(engine.voices().constFirst().language, QStringLiteral("ru"));
    EXPECT_EQ(service.engineName(0), std::nullopt);
    EXPECT_EQ(service.engineName(service.engineCount() + 1), std::nullopt);
    EXPECT_FALSE(service.select(0));
    EXPECT_FALSE(service.select(service.engineCount() + 1));
    // espeak-ng's ranges, for every voice.
    for (int engineNumber : {1, service.engineCount()}) {
        ASSERT_TRUE(service.select(engineNumber));
        EXPECT_EQ(service.lowestPitch(), 0);
        EXPECT_EQ(service.highestPitch(), 100);
        EXPECT_EQ(service.lowestSpeed(), 80);
        EXPECT_EQ(service.highestSpeed(), 450);
    }
}

TEST_F(SpeechEngineTest, RubaiOneRecordedInRussianIsAWholeMonoWaveFile)
{
    const QString path = record(QStringLiteral("1.wav"), 175, 50);
    ASSERT_TRUE(QFileInfo::exists(path));
    test::expectWaveHeaderMatches(path, 22050);
    // Four verse lines at the usual speed take several seconds.
    EXPECT_GT(test::seconds(path), 4.0);
    // The bounds are wide because the length varies between readings; they only rule out a cut or
    // runaway recording.
    EXPECT_LT(test::seconds(path), 30.0);
    EXPECT_EQ(outcomes.back().reading.voice, engine.voices().constFirst().identifier);
}

TEST_F(SpeechEngineTest, AFasterSpeedGivesAClearlyShorterRecording)
{
    // The two ends of the speed range, 80 and 450, differ more than fivefold, so asking for half
    // the length leaves a wide margin: 20 s slow must become less than 10 s fast.
    const double slow = test::seconds(record(QStringLiteral("slow.wav"), 80, 50));
    const double fast = test::seconds(record(QStringLiteral("fast.wav"), 450, 50));
    EXPECT_GT(slow, 0);
    EXPECT_LT(fast, slow / 2) << fast << " s against " << slow << " s";
}

TEST_F(SpeechEngineTest, AHigherPitchGivesAClearlyHigherVoice)
{
    // The rate must be that of the recording, as the pitch is rate over lag: at 22050 the longest
    // lag tried is 441, or 50 Hz. With no loud frame the result is 0, which the check against 50
    // catches.
    const double low = test::fundamental(test::decodedSamples(record(QStringLiteral("low.wav"), 175, 0)), 22050);
    const double high = test::fundamental(test::decodedSamples(record(QStringLiteral("high.wav"), 175, 100)), 22050);
    EXPECT_GT(low, 50);
    EXPECT_GT(high, low * 1.4) << high << " Hz against " << low << " Hz";
}

TEST_F(SpeechEngineTest, SpeakingAloudEndsQuietlyWhereverTheSoundGoesAndWritesNothing)
{
    service.select(1);
    // An empty file name means speaking aloud instead of recording.
    service.setOutputFile(QString());
    const ReadingOutcome outcome = readAndWait(*store.StoreText(1));
    // On a desktop with sound it is spoken; on a machine without, it ends at once.
    EXPECT_TRUE(outcome.end == End::Spoken || outcome.end == End::NoSound) << int(outcome.end);
    EXPECT_TRUE(outcome.reading.file.isEmpty());
    EXPECT_TRUE(filesMade().isEmpty());
}

TEST_F(SpeechEngineTest, AVoiceThatCannotBeLoadedEndsQuietlyWithoutAFile)
{
    std::optional<ReadingOutcome> outcome;
    const QString path = workingFolder.filePath(QStringLiteral("x.wav"));
    // Submitted straight to the engine, because the service selects voices only by their number in
    // the list.
    const SpeechEngine::Ticket ticket =
        engine.submit({QStringLiteral("no-such-voice"), 175, 50, QStringLiteral("Текст"), path},
                      std::make_shared<std::atomic_bool>(false));
    QObject::connect(&engine, &SpeechEngine::finished, &service, [&](quint64 finished, const ReadingOutcome& o) {
        // The engine is shared and reports every reading here, so the ticket picks out this one.
        if (finished == ticket)
            outcome = o;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 30000));
    EXPECT_EQ(outcome->end, End::NoVoice);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(SpeechEngineTest, ARecordingThatCannotBeWrittenSaysWhy)
{
    test::writeBytes(workingFolder.filePath(QStringLiteral("plain.txt")), "text");
    // Two ways for the parent folder to fail: it does not exist, or a plain file stands in its
    // place.
    for (const char* name : {"no-such-folder/1.wav", "plain.txt/1.wav"}) {
        SCOPED_TRACE(name);
        service.setOutputFile(QLatin1String(name));
        const ReadingOutcome outcome = readAndWait(*store.StoreText(1));
        EXPECT_EQ(outcome.end, End::NotWritten);
        // The outcome names the full path, the relative name having been resolved against the
        // working folder.
        EXPECT_EQ(outcome.reading.file, workingFolder.filePath(QLatin1String(name)));
        EXPECT_FALSE(outcome.error.isEmpty());
    }
    EXPECT_EQ(filesMade(), QStringList{QStringLiteral("plain.txt")});
}

TEST_F(SpeechEngineTest, ARecordingThatFailsOnAFullDiskKeepsTheEarlierFile)
{
    const QString folder = workingFolder.filePath(QStringLiteral("disk"));
    QDir(workingFolder.path()).mkdir(QStringLiteral("disk"));
    test::SmallDisk disk(folder);
    if (!disk.mount())
        GTEST_SKIP() << "no right to mount a small disk";
    // Written after the mount, which would otherwise hide it, and before fill(), which takes the
    // room it needs.
    const QByteArray earlier("an earlier recording");
    test::writeBytes(folder + QStringLiteral("/17.wav"), earlier);
    disk.fill();
    service.setOutputFile(QStringLiteral("disk/17.wav"));
    const ReadingOutcome outcome = readAndWait(*store.StoreText(17));
    EXPECT_EQ(outcome.end, End::NotWritten);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(test::readBytes(folder + QStringLiteral("/17.wav")), earlier);
    // Hidden files are listed too, so a leftover temporary file with a dot name would show.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("17.wav"), QStringLiteral("filler")}));
}

TEST_F(SpeechEngineTest, ALongRecordingLeavesTheWindowsFreeAndStopsWhenItsElementGoes)
{
    // A file of the name from before, which a recording cut short must leave as it was.
    const QByteArray earlier("an earlier recording");
    // A few hundred rubai: many seconds of work for the engine.
    QString longText;
    for (int rubai = 1; rubai <= 300; ++rubai)
        longText += *store.StoreText(rubai);
    const QString path = workingFolder.filePath(QStringLiteral("long.wav"));
    test::writeBytes(path, earlier);
    std::optional<ReadingOutcome> ended;
    // Listens to the engine and not to the element, which is gone by the time its reading ends.
    QObject::connect(&engine, &SpeechEngine::finished, &service, [&](quint64, const ReadingOutcome& outcome) {
        if (outcome.reading.file == path)
            ended = outcome;
    });

    auto element = std::make_unique<SpeechService>(engine, workingFolder.path(), nullptr);
    element->setOutputFile(QStringLiteral("long.wav"));
    ASSERT_GT(element->engineCount(), 0); // the engine has started: what is timed is the reading
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(element->speak(longText));
    EXPECT_LT(clock.elapsed(), 200);
    // The windows' thread goes on: a timer fires while the engine writes.
    bool timerFired = false;
    // A zero timer fires only when the event loop runs, here inside the wait below.
    QTimer::singleShot(0, &service, [&] { timerFired = true; });
    // At 22050 samples a second of two bytes each, 100000 bytes are a little over two seconds of
    // sound: the recording is well under way but far from its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return test::bytesBeingWritten(workingFolder.path()) > 100000; }, 30000));
    EXPECT_TRUE(timerFired);
    EXPECT_EQ(test::readBytes(path), earlier);
    EXPECT_FALSE(ended.has_value());

    element.reset(); // its window closed
    // Destroying the element stops its reading, and the engine still reports that end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, 30000));
    EXPECT_EQ(ended->end, End::Stopped);
    EXPECT_EQ(test::readBytes(path), earlier);
    EXPECT_EQ(filesMade(), QStringList{QStringLiteral("long.wav")});
}

TEST_F(SpeechEngineTest, ARecordingRunsToItsEndWhenTheReaderReadsAgain)
{
    QString text;
    for (int rubai = 1; rubai <= 20; ++rubai)
        text += *store.StoreText(rubai);
    service.setOutputFile(QStringLiteral("first.wav"));
    ASSERT_TRUE(service.speak(text));
    // Changing the name now must not touch the reading already asked for, which keeps first.wav.
    service.setOutputFile(QStringLiteral("second.wav"));
    ASSERT_TRUE(service.speak(*store.StoreText(2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 2; }, 60000));
    // In the order they were asked for, both whole.
    EXPECT_EQ(outcomes[0].end, End::Recorded);
    EXPECT_EQ(outcomes[1].end, End::Recorded);
    EXPECT_EQ(QFileInfo(outcomes[0].reading.file).fileName(), QStringLiteral("first.wav"));
    test::expectWaveHeaderMatches(workingFolder.filePath(QStringLiteral("first.wav")), 22050);
    // Twenty rubai against one: a factor of five leaves room for verses of unequal length.
    EXPECT_GT(test::seconds(workingFolder.filePath(QStringLiteral("first.wav"))),
              5 * test::seconds(workingFolder.filePath(QStringLiteral("second.wav"))));
}

TEST_F(SpeechEngineTest, ANewReadingDropsTheSpeakingBeforeItButNotARecording)
{
    // A recording long enough to keep the engine busy while the next two are asked for.
    QString text;
    for (int rubai = 1; rubai <= 40; ++rubai)
        text += *store.StoreText(rubai);
    service.setOutputFile(QStringLiteral("busy.wav"));
    ASSERT_TRUE(service.speak(text));
    service.setOutputFile(QString());
    ASSERT_TRUE(service.speak(*store.StoreText(1)));
    ASSERT_TRUE(service.speak(*store.StoreText(2)));
    // Three outcomes for three requests: the dropped reading is reported as well, as Stopped, in
    // its own place in the order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 3; }, 60000));
    EXPECT_EQ(outcomes[0].end, End::Recorded);
    EXPECT_EQ(outcomes[1].end, End::Stopped);
    EXPECT_EQ(outcomes[1].reading.text, *store.StoreText(1));
    EXPECT_TRUE(outcomes[2].end == End::Spoken || outcomes[2].end == End::NoSound) << int(outcomes[2].end);
    EXPECT_EQ(outcomes[2].reading.text, *store.StoreText(2));
}

} // namespace
} // namespace rubai
