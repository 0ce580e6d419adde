// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The divination window's rules, apart from any window: the draw, the proposed wave file,
// the file-name box read for a recording, and the pitch and speed bars.

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

namespace rubai {

// A rubai drawn uniformly from 1 to last, by a generator seeded afresh from the time of day.
int drawRubai(int last, std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The wave file proposed for a rubai: its number and ".wav", no folder ("17.wav").
QString waveFileName(int rubai);

// The output a Read asks for from the file-name box: the name without the spaces around it
// (other blanks stay, as the box holds them); empty, and so the sound device, when nothing
// else is left.
QString recordingName(const QString& box);

// A scroll bar as a 16-bit bar holds it.
struct BarState
{
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    friend bool operator==(const BarState&, const BarState&) = default;
};

// How far a click in the bar's trough moves it: a tenth of its range, and at least one.
int barPageStep(const BarState& bar);

// A value the bar can hold, or nothing when it lies outside -32768 ... 32767.
std::optional<std::int16_t> barValue(std::int64_t value);

// A new lowest or highest value: the position stays inside the new range, or moves to the
// nearer end of it.
void setBarMinimum(BarState& bar, std::int16_t minimum);
void setBarMaximum(BarState& bar, std::int16_t maximum);

// What the speech engine reports for the selected voice; nothing where a read fails.
struct EngineRanges
{
    std::optional<std::int64_t> lowestPitch;
    std::optional<std::int64_t> highestPitch;
    std::optional<std::int64_t> lowestSpeed;
    std::optional<std::int64_t> highestSpeed;
};

// The bars take the engine's ranges in the order pitch low, pitch high, speed low, speed
// high. The first value that is missing or does not fit a bar ends it: what came before it
// has been set, the rest keeps what it had.
void takeEngineRanges(BarState& pitch, BarState& speed, const EngineRanges& ranges);

} // namespace rubai
