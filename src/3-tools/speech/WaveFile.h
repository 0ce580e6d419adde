// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSaveFile>
#include <QString>
#include <cstdint>

namespace rubai {

// A wave file (RIFF, PCM, 16-bit, mono) written while the samples come in; its sizes go into
// the header when it is finished. The samples go into a temporary file beside the wave file,
// which takes the wave file's name only when it is finished: until then a file already there
// stays as it was, and a recording cut short or failed leaves it so. Every step says whether
// it worked, and errorString() why not: the system's reason, or nothing when the recording
// would outgrow what a wave file can hold (the window says that in the reader's language).
class WaveFile final
{
public:
    WaveFile(const QString& path, int sampleRate);
    ~WaveFile();
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    // Starts the temporary file and writes the header.
    bool open();
    bool append(const std::int16_t* samples, qsizetype count);
    // Puts the sizes into the header and puts the file in place of any file of its name.
    bool finish();
    // Removes the temporary file; the file of the wave file's name stays as it was.
    void discard();

    QString errorString() const { return m_error; }
    qint64 sampleCount() const { return m_dataBytes / 2; }

    static constexpr int kHeaderBytes = 44;

private:
    bool fail(const QString& why);

    QSaveFile m_file;
    int m_sampleRate;
    qint64 m_dataBytes = 0;
    QString m_error;
};

} // namespace rubai
