// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/SpeechEngine.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

namespace rubai {

// The divination window's speech element: the engine list, the selected engine's pitch and
// speed ranges, and readings with the speed, pitch and output set beforehand. Engines are
// numbered from 1. Readings run on the speech engine's thread; nothing here waits for one.
//
// A reading aloud is cut short by the next reading; a recording runs to its end first. When
// the element goes (its window closes), all its readings stop; a recording cut short leaves
// no file of its own, and an earlier file of its name stays as it was.
class SpeechService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeechService)

public:
    // Relative wave file names are taken from workingFolder, the process's working folder.
    SpeechService(SpeechEngine& engine, QString workingFolder, QObject* parent);
    ~SpeechService() override;

    int engineCount() const;
    std::optional<QString> engineName(int engine) const;
    // The engine for the next readings and for the ranges; false for a number it does not have.
    bool select(int engine);

    // The selected engine's ranges; nothing without one.
    std::optional<int> lowestPitch() const;
    std::optional<int> highestPitch() const;
    std::optional<int> lowestSpeed() const;
    std::optional<int> highestSpeed() const;

    void setSpeed(int speed) { m_speed = speed; }
    void setPitch(int pitch) { m_pitch = pitch; }
    // The wave file of the next readings, as typed; the empty text means the sound device.
    void setOutputFile(const QString& name) { m_outputFile = name; }

    // Reads text with the selected engine, speed, pitch and output; false when there is no
    // engine to read with.
    bool speak(const QString& text);

    // Whether a reading or recording has not ended yet.
    bool busy() const { return !m_pending.isEmpty(); }
    // Cuts every reading and recording short; each still reports its end.
    void stop();

signals:
    void readingFinished(const rubai::ReadingOutcome& outcome);

private:
    struct Pending
    {
        SpeechEngine::StopFlag stop;
        bool recording = false;
    };

    std::optional<Voice> selectedVoice() const;
    void engineFinished(quint64 ticket, const ReadingOutcome& outcome);

    SpeechEngine& m_engine;
    QString m_workingFolder;
    int m_selected = 1; // the first engine until another is selected
    int m_speed = SpeechEngine::kOrdinaryRate;
    int m_pitch = SpeechEngine::kOrdinaryPitch;
    QString m_outputFile;
    QHash<quint64, Pending> m_pending;
};

} // namespace rubai
