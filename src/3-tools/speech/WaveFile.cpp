// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/WaveFile.h"

#include <QByteArray>
#include <QSysInfo>
#include <QtEndian>
#include <vector>

namespace rubai {
namespace {

// RIFF sizes are 32-bit: the data may fill what is left of 4 GiB after the header.
constexpr qint64 kLargestData = 0xFFFFFFFFLL - (WaveFile::kHeaderBytes - 8);

// The tag must hold at least four characters; exactly four are copied, without a terminator.
void putTag(QByteArray& bytes, const char* tag) { bytes.append(tag, 4); }

void put32(QByteArray& bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

void put16(QByteArray& bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

// The parts add up to kHeaderBytes: 12 for RIFF, 24 for the format and 8 for the data heading, 44
// in all. open() and finish() compare the written count with that constant, so a field added here
// must change it too.
QByteArray header(int sampleRate, qint64 dataBytes)
{
    constexpr quint16 channels = 1;
    constexpr quint16 bitsPerSample = 16;
    constexpr quint16 blockAlign = channels * bitsPerSample / 8;
    QByteArray bytes;
    bytes.reserve(WaveFile::kHeaderBytes);
    putTag(bytes, "RIFF");
    // Counts everything after the first eight bytes: 1000 bytes of data give 1036.
    put32(bytes, static_cast<quint32>(dataBytes + WaveFile::kHeaderBytes - 8));
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    // The length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    put32(bytes, 16);
    put16(bytes, 1); // PCM
    put16(bytes, channels);
    put32(bytes, static_cast<quint32>(sampleRate));
    // Bytes per second: 22050 samples of 2 bytes give 44100.
    put32(bytes, static_cast<quint32>(sampleRate) * blockAlign);
    put16(bytes, blockAlign);
    put16(bytes, bitsPerSample);
    putTag(bytes, "data");
    put32(bytes, static_cast<quint32>(dataBytes));
    return bytes;
}

} // namespace

WaveFile::WaveFile(const QString& path, int sampleRate) : m_file(path), m_sampleRate(sampleRate) {}

// QSaveFile drops an uncommitted temporary file when it is destroyed.
WaveFile::~WaveFile() = default;

bool WaveFile::fail(const QString& why)
{
    m_error = why;
    return false;
}

bool WaveFile::open()
{
    if (!m_file.open(QIODevice::WriteOnly))
        return fail(m_file.errorString());
    // Zero sizes hold the place, so that samples start at byte 44 and finish() can overwrite the
    // header without moving them.
    if (m_file.write(header(m_sampleRate, 0)) != kHeaderBytes)
        return fail(m_file.errorString());
    return true;
}

bool WaveFile::append(const std::int16_t* samples, qsizetype count)
{
    const qint64 bytes = qint64(count) * 2;
    // Tested before writing, so a block that does not fit is refused whole.
    if (m_dataBytes + bytes > kLargestData)
        return fail(QString());
    qint64 written = 0;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        written = m_file.write(reinterpret_cast<const char*>(samples), bytes);
    } else {
        // The caller's samples are const, so the bytes are swapped in a copy.
        std::vector<std::int16_t> little(samples, samples + count);
        for (std::int16_t& sample : little)
            sample = qToLittleEndian(sample);
        written = m_file.write(reinterpret_cast<const char*>(little.data()), bytes);
    }
    if (written != bytes)
        return fail(m_file.errorString());
    // Counts complete blocks only, since finish() derives both header sizes from it.
    m_dataBytes += bytes;
    return true;
}

bool WaveFile::finish()
{
    // The sizes go in last; a failing flush of the samples shows here too, and so does a
    // failing rename.
    if (!m_file.seek(0) || m_file.write(header(m_sampleRate, m_dataBytes)) != kHeaderBytes || !m_file.commit()) {
        // Taken before discard(), whose cancelling can replace the file's error text.
        const QString why = m_file.errorString();
        discard();
        return fail(why);
    }
    return true;
}

void WaveFile::discard()
{
    // After a commit, even a failed one, the file is closed and nothing is left to cancel.
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    m_file.commit(); // a cancelled file is only removed
}

} // namespace rubai
