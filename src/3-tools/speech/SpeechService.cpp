// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechService.h"

#include <QDir>

namespace rubai {

// Turns the caller's numbered choice of voice, speed, pitch and output into requests for the
// shared speech engine. speak() files each request in m_pending under its ticket, with a stop flag
// shared with the engine. Stopping only raises that flag; the entry goes when the engine's
// finished signal reaches engineFinished(), which passes the outcome on. Until then busy() stays
// true.
SpeechService::SpeechService(SpeechEngine& engine, QString workingFolder, QObject* parent)
    : QObject(parent), m_engine(engine), m_workingFolder(std::move(workingFolder))
{
    connect(&m_engine, &SpeechEngine::finished, this, &SpeechService::engineFinished);
}

SpeechService::~SpeechService()
{
    for (const Pending& pending : std::as_const(m_pending))
        *pending.stop = true;
}

int SpeechService::engineCount() const { return int(m_engine.voices().size()); }

std::optional<QString> SpeechService::engineName(int engine) const
{
    const QList<Voice>& voices = m_engine.voices();
    if (engine < 1 || engine > voices.size())
        return std::nullopt;
    return voiceName(voices.at(engine - 1));
}

bool SpeechService::select(int engine)
{
    if (engine < 1 || engine > engineCount())
        return false;
    m_selected = engine;
    return true;
}

std::optional<Voice> SpeechService::selectedVoice() const
{
    const QList<Voice>& voices = m_engine.voices();
    // Checked again because m_selected starts at 1 even when there are no voices: 1 > 0 then
    // yields nothing, and speak() returns false.
    if (m_selected < 1 || m_selected > voices.size())
        return std::nullopt;
    return voices.at(m_selected - 1);
}

std::optional<int> SpeechService::lowestPitch() const
{
    return selectedVoice() ? std::optional<int>(SpeechEngine::kLowestPitch) : std::nullopt;
}

std::optional<int> SpeechService::highestPitch() const
{
    return selectedVoice() ? std::optional<int>(SpeechEngine::kHighestPitch) : std::nullopt;
}

std::optional<int> SpeechService::lowestSpeed() const
{
    return selectedVoice() ? std::optional<int>(SpeechEngine::kLowestRate) : std::nullopt;
}

std::optional<int> SpeechService::highestSpeed() const
{
    return selectedVoice() ? std::optional<int>(SpeechEngine::kHighestRate) : std::nullopt;
}

bool SpeechService::speak(const QString& text)
{
    const std::optional<Voice> voice = selectedVoice();
    // Refused before any flag is raised, so a failed call leaves the current reading running.
    if (!voice)
        return false;
    SpeechRequest reading;
    reading.voice = voice->identifier;
    reading.rate = m_speed;
    reading.pitch = m_pitch;
    reading.text = text;
    // An absolute name passes through unchanged; "a.wav" under "/work" becomes "/work/a.wav".
    if (!m_outputFile.isEmpty())
        reading.file = QDir(m_workingFolder).absoluteFilePath(m_outputFile);

    // The reader who asks again wants to hear this one now, not after the last has ended.
    for (const Pending& pending : std::as_const(m_pending))
        if (!pending.recording)
            *pending.stop = true;
    auto stop = std::make_shared<std::atomic_bool>(false);
    // The ticket must be in the table before its end is handled, or engineFinished() would ignore
    // it and busy() would stay true.
    m_pending.insert(m_engine.submit(reading, stop), {stop, !reading.file.isEmpty()});
    return true;
}

void SpeechService::stop()
{
    for (const Pending& pending : std::as_const(m_pending))
        *pending.stop = true;
}

void SpeechService::engineFinished(quint64 ticket, const ReadingOutcome& outcome)
{
    // Unknown tickets are ignored. Removal comes before the signal, so a slot that asks busy() no
    // longer counts this reading.
    if (m_pending.remove(ticket))
        emit readingFinished(outcome);
}

} // namespace rubai
