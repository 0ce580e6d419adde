// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/VoiceOrder.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>

namespace rubai {

class SpeechWorker;

// One reading of a text: aloud, or into a wave file.
struct SpeechRequest
{
    QString voice;  // the voice's identifier
    int rate = 175; // words a minute
    int pitch = 50;
    QString text;
    QString file; // the wave file's full path; empty: the sound device
};

// How a reading ended.
struct ReadingOutcome
{
    enum class End {
        Spoken,     // played on the sound device
        Recorded,   // the wave file is written
        Stopped,    // cut short; a wave file of its name stays as it was
        NoEngine,   // espeak-ng or its data is missing
        NoVoice,    // the voice cannot be loaded or fails
        NoSound,    // no sound device to play on
        NotWritten, // the wave file cannot be written (one of its name stays): error says why
    };
    End end = End::NoEngine;
    SpeechRequest reading;
    QString error;
    qint64 samples = 0; // synthesised and played or written
};

// espeak-ng for the whole program. The library keeps its state in globals and must not be
// called from two threads, so every call goes to one thread of this engine's, which also
// keeps speaking and recording off the windows' thread. The library and its sound stack
// (PulseAudio, ALSA and their codecs, some twenty libraries) are loaded there at first use,
// not at every start of the program.
class SpeechEngine final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeechEngine)

public:
    explicit SpeechEngine(QObject* parent = nullptr);
    // Stops whatever is being read and ends the thread.
    ~SpeechEngine() override;

    // The program's engine, made at first use; it goes with the application object.
    static SpeechEngine& shared();

    // The voices in the list's order; empty without espeak-ng or its data. The first call
    // waits for the engine to start (a few milliseconds; the voice files are read then).
    const QList<Voice>& voices();

    // Every espeak-ng voice takes the same ranges.
    static constexpr int kLowestRate = 80;
    static constexpr int kHighestRate = 450;
    static constexpr int kLowestPitch = 0;
    static constexpr int kHighestPitch = 100;
    // What espeak-ng speaks with when it is told nothing: its ordinary voice.
    static constexpr int kOrdinaryRate = 175;
    static constexpr int kOrdinaryPitch = 50;

    using Ticket = quint64;
    using StopFlag = std::shared_ptr<std::atomic_bool>;
    // Queues a reading behind those already queued and returns at once; setting stop cuts it
    // short, or drops it before it starts. finished() reports its end.
    Ticket submit(const SpeechRequest& reading, StopFlag stop);

    // True only the first time it is asked in the run: the reader is told once that nothing
    // can be heard, not at every reading.
    bool firstSilence() { return !std::exchange(m_silenceTold, true); }

signals:
    void finished(quint64 ticket, const rubai::ReadingOutcome& outcome);

private:
    void ensureThread();

    QThread m_thread;
    SpeechWorker* m_worker = nullptr;
    std::optional<QList<Voice>> m_voices;
    Ticket m_lastTicket = 0;
    bool m_silenceTold = false;
};

} // namespace rubai
