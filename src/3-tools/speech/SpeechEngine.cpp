// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechEngine.h"

#include "speech/WaveFile.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>
#include <clocale>
#include <cstring>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <memory>
#include <pcaudiolib/audio.h>

namespace rubai {
namespace {

template <typename Function> bool resolve(QLibrary& library, const char* symbol, Function*& into)
{
    into = reinterpret_cast<Function*>(library.resolve(symbol));
    return into != nullptr;
}

// The entry points of espeak-ng and of its sound library (pcaudiolib) that the engine uses.
struct SpeechLibraries
{
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearErrorContext = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_ListVoices) listVoices = nullptr;
    decltype(&espeak_ng_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) setParameter = nullptr;
    decltype(&espeak_ng_Synthesize) synthesize = nullptr;
    decltype(&create_audio_device_object) createAudio = nullptr;
    decltype(&audio_object_open) openAudio = nullptr;
    decltype(&audio_object_write) writeAudio = nullptr;
    decltype(&audio_object_drain) drainAudio = nullptr;
    decltype(&audio_object_flush) flushAudio = nullptr;
    decltype(&audio_object_close) closeAudio = nullptr;
    decltype(&audio_object_destroy) destroyAudio = nullptr;

    bool load()
    {
        QLibrary espeak(QStringLiteral("espeak-ng"), 1);
        QLibrary sound(QStringLiteral("pcaudio"), 0);
        // Loaded for the rest of the run: the engine's globals live in them.
        return espeak.load() && sound.load() && resolve(espeak, "espeak_ng_InitializePath", initializePath) &&
               resolve(espeak, "espeak_ng_Initialize", initialize) &&
               resolve(espeak, "espeak_ng_ClearErrorContext", clearErrorContext) &&
               resolve(espeak, "espeak_ng_InitializeOutput", initializeOutput) &&
               resolve(espeak, "espeak_ng_GetSampleRate", sampleRate) &&
               resolve(espeak, "espeak_SetSynthCallback", setSynthCallback) &&
               resolve(espeak, "espeak_ListVoices", listVoices) &&
               resolve(espeak, "espeak_ng_SetVoiceByName", setVoiceByName) &&
               resolve(espeak, "espeak_ng_SetParameter", setParameter) &&
               resolve(espeak, "espeak_ng_Synthesize", synthesize) &&
               resolve(sound, "create_audio_device_object", createAudio) &&
               resolve(sound, "audio_object_open", openAudio) && resolve(sound, "audio_object_write", writeAudio) &&
               resolve(sound, "audio_object_drain", drainAudio) && resolve(sound, "audio_object_flush", flushAudio) &&
               resolve(sound, "audio_object_close", closeAudio) && resolve(sound, "audio_object_destroy", destroyAudio);
    }
};

// Where the samples of one reading go while espeak-ng makes them.
struct Job
{
    const SpeechLibraries& libraries;
    const std::atomic_bool& stop;
    const std::atomic_bool& stopAll;
    audio_object* sound = nullptr;
    WaveFile* wave = nullptr;
    qint64 samples = 0;
    bool cut = false;
    bool failed = false;

    // false ends the synthesis.
    bool take(const short* data, int count)
    {
        if (stop.load() || stopAll.load()) {
            cut = true;
            return false;
        }
        if (wave && !wave->append(data, count)) {
            failed = true;
            return false;
        }
        // The write waits while the device's buffer is full, so a long text is made no faster
        // than it is played, and a stop is seen within one buffer.
        if (sound && libraries.writeAudio(sound, data, std::size_t(count) * 2) != 0) {
            failed = true;
            return false;
        }
        samples += count;
        return true;
    }
};

int takeSamples(short* data, int count, espeak_EVENT* events)
{
    auto* job = events ? static_cast<Job*>(events->user_data) : nullptr;
    if (!job || !data)
        return 0;
    return job->take(data, count) ? 0 : 1;
}

} // namespace

// Lives on the engine's thread; every espeak-ng and pcaudiolib call is made here.
class SpeechWorker final : public QObject
{
public:
    ~SpeechWorker() override = default;

    const QList<Voice>& start();
    ReadingOutcome read(const SpeechRequest& reading, const std::atomic_bool& stop);
    void closeSound();

    std::atomic_bool stopAll{false};

private:
    bool openSound(int sampleRate);

    SpeechLibraries m_libraries;
    bool m_started = false;
    bool m_ready = false;
    QList<Voice> m_voices;
    audio_object* m_sound = nullptr;
};

const QList<Voice>& SpeechWorker::start()
{
    if (m_started)
        return m_voices;
    m_started = true;
    if (!m_libraries.load())
        return m_voices;
    m_libraries.initializePath(nullptr);
    // espeak-ng switches the whole process's character type to UTF-8 as it starts; it reads
    // its texts without it, and the rest of the program keeps the desktop's.
    const QByteArray characterType = std::setlocale(LC_CTYPE, nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS started = m_libraries.initialize(&context);
    std::setlocale(LC_CTYPE, characterType.constData());
    if (started != ENS_OK) {
        m_libraries.clearErrorContext(&context);
        return m_voices;
    }
    // Synchronous retrieval, for good: every reading comes back here as samples, which go to
    // a file or to the sound device. espeak-ng's own playback cannot be switched off and on
    // again (reopening its sound stream fails), so speaking after a recording would be silent.
    if (m_libraries.initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        return m_voices;
    m_libraries.setSynthCallback(takeSamples);
    m_ready = true;

    QList<Voice> voices;
    if (const espeak_VOICE** listed = m_libraries.listVoices(nullptr))
        for (; *listed; ++listed) {
            const espeak_VOICE& voice = **listed;
            // The languages come as a priority byte and a name, the first the main one.
            const char* language = voice.languages && *voice.languages ? voice.languages + 1 : "";
            voices.append(
                {QString::fromUtf8(voice.name), QString::fromUtf8(language), QString::fromUtf8(voice.identifier)});
        }
    m_voices = voicesForTheBook(voices);
    return m_voices;
}

bool SpeechWorker::openSound(int sampleRate)
{
    // The device is looked for again at every reading: one plugged in later is found.
    if (!m_sound)
        m_sound = m_libraries.createAudio(nullptr, "Tarvil Рубаи", "Divination");
    return m_sound && m_libraries.openAudio(m_sound, AUDIO_OBJECT_FORMAT_S16LE, std::uint32_t(sampleRate), 1) == 0;
}

void SpeechWorker::closeSound()
{
    if (m_sound) {
        m_libraries.closeAudio(m_sound);
        m_libraries.destroyAudio(m_sound);
        m_sound = nullptr;
    }
}

ReadingOutcome SpeechWorker::read(const SpeechRequest& reading, const std::atomic_bool& stop)
{
    using End = ReadingOutcome::End;
    ReadingOutcome outcome{End::Stopped, reading, {}, 0};
    if (stop.load() || stopAll.load())
        return outcome;
    start();
    outcome.end = End::NoEngine;
    if (!m_ready)
        return outcome;
    outcome.end = End::NoVoice;
    if (m_libraries.setVoiceByName(reading.voice.toUtf8().constData()) != ENS_OK)
        return outcome;
    m_libraries.setParameter(espeakRATE, reading.rate, 0);
    m_libraries.setParameter(espeakPITCH, reading.pitch, 0);
    // Taken after the voice: an MBROLA voice has a rate of its own.
    const int sampleRate = m_libraries.sampleRate();

    Job job{m_libraries, stop, stopAll};
    std::unique_ptr<WaveFile> wave;
    if (reading.file.isEmpty()) {
        outcome.end = End::NoSound;
        if (!openSound(sampleRate))
            return outcome;
        job.sound = m_sound;
    } else {
        wave = std::make_unique<WaveFile>(reading.file, sampleRate);
        if (!wave->open()) {
            outcome.end = End::NotWritten;
            outcome.error = wave->errorString();
            return outcome;
        }
        job.wave = wave.get();
    }

    const QByteArray text = reading.text.toUtf8();
    unsigned int unique = 0;
    const espeak_ng_STATUS status = m_libraries.synthesize(
        text.constData(), std::size_t(text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, &unique, &job);
    outcome.samples = job.samples;
    if (job.sound) {
        // A cut reading stops at once; a whole one plays to its end.
        if (job.cut || job.failed)
            m_libraries.flushAudio(job.sound);
        else
            m_libraries.drainAudio(job.sound);
        m_libraries.closeAudio(job.sound);
        outcome.end = job.cut            ? End::Stopped
                      : job.failed       ? End::NoSound
                      : status == ENS_OK ? End::Spoken
                                         : End::NoVoice;
        return outcome;
    }
    if (job.cut) {
        wave->discard();
        outcome.end = End::Stopped;
    } else if (job.failed || !wave->finish()) {
        outcome.error = wave->errorString();
        wave->discard();
        outcome.end = End::NotWritten;
    } else if (status != ENS_OK) {
        wave->discard();
        outcome.end = End::NoVoice;
    } else {
        outcome.end = End::Recorded;
    }
    return outcome;
}

SpeechEngine::SpeechEngine(QObject* parent) : QObject(parent) { m_thread.setObjectName(QStringLiteral("speech")); }

SpeechEngine::~SpeechEngine()
{
    if (!m_worker)
        return;
    m_worker->stopAll = true;
    // What is queued ends as stopped, then the sound device is let go, on the engine's thread.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->closeSound(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

SpeechEngine& SpeechEngine::shared()
{
    static QPointer<SpeechEngine> engine;
    if (!engine)
        engine = new SpeechEngine(QCoreApplication::instance());
    return *engine;
}

void SpeechEngine::ensureThread()
{
    if (m_worker)
        return;
    m_worker = new SpeechWorker;
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

const QList<Voice>& SpeechEngine::voices()
{
    if (!m_voices) {
        ensureThread();
        QList<Voice> listed;
        QMetaObject::invokeMethod(
            m_worker, [&listed, worker = m_worker] { listed = worker->start(); }, Qt::BlockingQueuedConnection);
        m_voices = listed;
    }
    return *m_voices;
}

SpeechEngine::Ticket SpeechEngine::submit(const SpeechRequest& reading, StopFlag stop)
{
    ensureThread();
    const Ticket ticket = ++m_lastTicket;
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker = m_worker, ticket, reading, stop] {
            const ReadingOutcome outcome = worker->read(reading, *stop);
            // The engine outlives its thread: it waits for the thread before it goes.
            QMetaObject::invokeMethod(
                this, [this, ticket, outcome] { emit finished(ticket, outcome); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return ticket;
}

} // namespace rubai
