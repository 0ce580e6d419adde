// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <cstdint>

namespace rubai {

// A wave file (RIFF, PCM, 16-bit, mono) written while the samples come in; its sizes go into
// the header when it is finished. Every step says whether it worked, and errorString() why not.
class WaveFile final
{
public:
    WaveFile(const QString& path, int sampleRate);
    ~WaveFile();
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    // Creates the file, or empties the one there, and writes the header.
    bool open();
    bool append(const std::int16_t* samples, qsizetype count);
    // Puts the sizes into the header and closes the file.
    bool finish();
    // Closes the file and removes it: a cut-off recording is not left behind as a whole one.
    void discard();

    QString errorString() const { return m_error; }
    qint64 sampleCount() const { return m_dataBytes / 2; }

    static constexpr int kHeaderBytes = 44;

private:
    bool fail(const QString& why);

    QFile m_file;
    int m_sampleRate;
    qint64 m_dataBytes = 0;
    QString m_error;
};

} // namespace rubai
