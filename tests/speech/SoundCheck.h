// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading recordings back with sox, as any other program would read them, and the few
// measures the speech tests need of them.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace rubai::test {

// What soxi says of a file for one of its options ("-c" channels, "-r" rate, "-b" bits,
// "-s" samples, "-D" seconds); empty when sox cannot read it.
inline QString soxi(const QString& path, const char* option)
{
    QProcess soxi;
    soxi.start(QStringLiteral("soxi"), {QLatin1String(option), path});
    if (!soxi.waitForFinished(30000) || soxi.exitCode() != 0)
        return {};
    return QString::fromUtf8(soxi.readAllStandardOutput()).trimmed();
}

inline double seconds(const QString& path) { return soxi(path, "-D").toDouble(); }

// The samples as sox decodes them, 16-bit mono.
inline std::vector<std::int16_t> decodedSamples(const QString& path)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {path,
               QStringLiteral("-t"),
               QStringLiteral("raw"),
               QStringLiteral("-e"),
               QStringLiteral("signed"),
               QStringLiteral("-b"),
               QStringLiteral("16"),
               QStringLiteral("-c"),
               QStringLiteral("1"),
               QStringLiteral("-")});
    if (!sox.waitForFinished(30000) || sox.exitCode() != 0)
        return {};
    const QByteArray raw = sox.readAllStandardOutput();
    std::vector<std::int16_t> samples(std::size_t(raw.size()) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<std::int16_t>(raw.constData() + 2 * i);
    return samples;
}

// The voice's fundamental frequency in Hz: the median, over the loud frames, of the strongest
// autocorrelation lag between 50 and 400 Hz.
inline double fundamental(const std::vector<std::int16_t>& samples, int rate)
{
    constexpr std::size_t kFrame = 1024;
    const std::size_t shortest = std::size_t(rate / 400);
    const std::size_t longest = std::size_t(rate / 50);
    std::vector<double> estimates;
    for (std::size_t start = 0; start + kFrame <= samples.size(); start += kFrame) {
        const std::int16_t* frame = samples.data() + start;
        double energy = 0;
        for (std::size_t i = 0; i < kFrame; ++i)
            energy += double(frame[i]) * frame[i];
        if (energy / kFrame < 1e6) // pauses and quiet consonants
            continue;
        std::size_t best = 0;
        double bestSum = 0;
        for (std::size_t lag = shortest; lag <= longest; ++lag) {
            double sum = 0;
            for (std::size_t i = 0; i + lag < kFrame; ++i)
                sum += double(frame[i]) * frame[i + lag];
            if (sum > bestSum) {
                bestSum = sum;
                best = lag;
            }
        }
        if (best)
            estimates.push_back(double(rate) / double(best));
    }
    if (estimates.empty())
        return 0;
    std::nth_element(estimates.begin(), estimates.begin() + std::ptrdiff_t(estimates.size() / 2), estimates.end());
    return estimates[estimates.size() / 2];
}

// The header of a PCM wave file agrees with the file: RIFF size, data size, format.
inline void expectWaveHeaderMatches(const QString& path, int rate)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 44);
    const auto u32 = [&bytes](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const auto u16 = [&bytes](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    EXPECT_EQ(bytes.left(4), "RIFF");
    EXPECT_EQ(u32(4), quint32(bytes.size() - 8));
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1); // PCM
    EXPECT_EQ(u16(22), 1); // mono
    EXPECT_EQ(u32(24), quint32(rate));
    EXPECT_EQ(u32(28), quint32(rate * 2));
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(bytes.mid(36, 4), "data");
    EXPECT_EQ(u32(40), quint32(bytes.size() - 44));
    // And sox, reading it as any player would, finds as many samples as the data holds.
    EXPECT_EQ(soxi(path, "-s"), QString::number((bytes.size() - 44) / 2));
    EXPECT_EQ(soxi(path, "-c"), QStringLiteral("1"));
    EXPECT_EQ(soxi(path, "-b"), QStringLiteral("16"));
    EXPECT_EQ(soxi(path, "-r"), QString::number(rate));
}

// The bytes this process has written so far into the largest file it holds open in folder,
// named or not: a recording goes into a temporary file that may have no name until it is
// whole. 0 when it holds none open there.
inline qint64 bytesBeingWritten(const QString& folder)
{
    const QString inside = QDir(folder).canonicalPath() + QLatin1Char('/');
    qint64 largest = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& descriptor :
         descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (descriptor.symLinkTarget().startsWith(inside))
            largest = std::max(largest, descriptor.size());
    return largest;
}

} // namespace rubai::test
