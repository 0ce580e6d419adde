// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/WaveFile.h"

#include "speech/SoundCheck.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

namespace rubai {
namespace {

// Writes synthetic tones through WaveFile and checks the result from outside, by its raw bytes and
// through sox. The path is open(), any number of append() calls, then finish() to put the file
// under its name or discard() to drop it. Each test works in a temporary folder of its own, so
// listing that folder shows whatever a recording left behind.
std::vector<std::int16_t> tone(int rate, double hertz, double seconds)
{
    std::vector<std::int16_t> samples(std::size_t(rate * seconds));
    // An amplitude of 8000 fits 16 bits and has a mean square of about 32 million, well over the
    // one million below which fundamental() skips a frame.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(8000 * std::sin(2 * std::numbers::pi * hertz * double(i) / rate));
    return samples;
}

TEST(WaveFile, WrittenInPiecesItReadsBackWhole)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tone.wav"));
    // 22050 * 1.5 gives 33075 samples, which the loop below hands over in 25 steps of 1323.
    const std::vector<std::int16_t> samples = tone(22050, 220, 1.5);
    WaveFile wave(path, 22050);
    ASSERT_TRUE(wave.open());
    // Pieces of the sizes espeak-ng hands over, the last one short.
    for (std::size_t at = 0; at < samples.size(); at += 1323)
        ASSERT_TRUE(wave.append(samples.data() + at, qsizetype(std::min<std::size_t>(1323, samples.size() - at))));
    ASSERT_TRUE(wave.finish());
    EXPECT_EQ(wave.sampleCount(), qint64(samples.size()));

    test::expectWaveHeaderMatches(path, 22050);
    EXPECT_EQ(test::decodedSamples(path), samples);
    // Checks the measure itself on a known pitch: the best whole lag is 100, and 22050 / 100 is
    // 220.5 Hz.
    EXPECT_NEAR(test::fundamental(samples, 22050), 220, 3);
}

TEST(WaveFile, AnEmptyRecordingIsStillAWaveFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.wav"));
    WaveFile wave(path, 16000);
    // With nothing appended the file is the 44-byte header alone, its data size 0 and its RIFF
    // size 36.
    ASSERT_TRUE(wave.open() && wave.finish());
    test::expectWaveHeaderMatches(path, 16000);
}

TEST(WaveFile, AFileThereIsReplaced)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("17.wav"));
    // Far longer than the new file of 44 + 2 * 2205 = 4454 bytes, so any old tail left in place
    // would show in the size.
    test::writeBytes(path, QByteArray(100000, 'x'));
    const std::vector<std::int16_t> samples = tone(22050, 100, 0.1);
    WaveFile wave(path, 22050);
    ASSERT_TRUE(wave.open() && wave.append(samples.data(), qsizetype(samples.size())) && wave.finish());
    EXPECT_EQ(QFileInfo(path).size(), 44 + 2 * qint64(samples.size()));
    test::expectWaveHeaderMatches(path, 22050);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("17.wav")});
}

// A recording goes into a file of its own until it is whole: a file of its name stays as it
// was while it runs and after it is cut short or fails, and nothing else is left behind.
TEST(WaveFile, AnEarlierFileOutlivesARecordingThatIsDiscarded)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("17.wav"));
    const QByteArray earlier("an earlier recording");
    test::writeBytes(path, earlier);
    const std::vector<std::int16_t> samples = tone(22050, 100, 0.5);
    WaveFile wave(path, 22050);
    ASSERT_TRUE(wave.open() && wave.append(samples.data(), qsizetype(samples.size())));
    EXPECT_EQ(test::readBytes(path), earlier);
    wave.discard();
    EXPECT_EQ(test::readBytes(path), earlier);
    // Hidden entries are listed too, so a temporary file under a dot name would be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("17.wav")});
}

TEST(WaveFile, ANameThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    const QTemporaryDir folder;
    test::writeBytes(folder.filePath(QStringLiteral("plain.txt")), "text");
    QDir(folder.path()).mkdir(QStringLiteral("folder.wav"));
    // Among these are a missing parent, a plain file used as a parent and a folder that already
    // has the name.
    const char* names[] = {"no-such-folder/17.wav", "plain.txt/17.wav", "folder.wav", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        WaveFile wave(folder.filePath(QLatin1String(name)), 22050);
        EXPECT_FALSE(wave.open());
        EXPECT_FALSE(wave.errorString().isEmpty());
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("folder.wav"), QStringLiteral("plain.txt")}));
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("folder.wav"))).isEmpty());
}

TEST(WaveFile, ARecordingTooLongForTheFormatIsRefusedWithoutASystemReason)
{
    // The window words this one in the reader's language; a system reason would be passed on.
    const QTemporaryDir folder;
    WaveFile wave(folder.filePath(QStringLiteral("17.wav")), 22050);
    ASSERT_TRUE(wave.open());
    const std::int16_t sample = 0;
    // 2^31 samples of two bytes make 2^32 bytes, one more than a 32-bit size field can hold. Only
    // one sample really exists, so the count must be refused before the pointer is followed.
    EXPECT_FALSE(wave.append(&sample, qsizetype(1) << 31)); // refused before a byte is read
    EXPECT_TRUE(wave.errorString().isEmpty());
    EXPECT_EQ(wave.sampleCount(), 0);
    wave.discard();
}

TEST(WaveFile, ADiscardedRecordingIsRemoved)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.wav"));
    const std::vector<std::int16_t> samples = tone(22050, 100, 0.1);
    WaveFile wave(path, 22050);
    ASSERT_TRUE(wave.open() && wave.append(samples.data(), qsizetype(samples.size())));
    wave.discard();
    // No file had this name before, so after the discard none may exist.
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
} // namespace rubai
