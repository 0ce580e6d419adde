// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/DivinationRules.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <random>

namespace rubai {

int drawRubai(int last, std::chrono::system_clock::time_point now)
{
    // A fresh generator for every draw, seeded from the clock in its finest ticks. Two draws
    // within one tick would still get one seed and so one rubai; the count of draws made so
    // far goes into the seed too and keeps them apart.
    static std::atomic<std::uint32_t> draws{0};
    const auto ticks = static_cast<std::uint64_t>(now.time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks),
                       static_cast<std::uint32_t>(ticks >> 32),
                       draws.fetch_add(1, std::memory_order_relaxed)};
    std::mt19937 generator(seed);
    return std::uniform_int_distribution<int>(1, last)(generator);
}

QString waveFileName(int rubai) { return QString::number(rubai) + QStringLiteral(".wav"); }

QString recordingName(const QString& box)
{
    qsizetype first = 0;
    qsizetype end = box.size();
    while (first < end && box.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && box.at(end - 1) == QLatin1Char(' '))
        --end;
    return box.mid(first, end - first);
}

int barPageStep(const BarState& bar)
{
    const std::int64_t range = std::abs(std::int64_t(bar.maximum) - bar.minimum);
    return int(std::max<std::int64_t>(1, (range + 5) / 10));
}

std::optional<std::int16_t> barValue(std::int64_t value)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

namespace {

// A bar may hold its ends either way round for a moment (a new lowest value above the old
// highest); the position keeps between them.
void keepPositionInside(BarState& bar)
{
    bar.position = std::clamp(bar.position, std::min(bar.minimum, bar.maximum), std::max(bar.minimum, bar.maximum));
}

} // namespace

void setBarMinimum(BarState& bar, std::int16_t minimum)
{
    bar.minimum = minimum;
    keepPositionInside(bar);
}

void setBarMaximum(BarState& bar, std::int16_t maximum)
{
    bar.maximum = maximum;
    keepPositionInside(bar);
}

void takeEngineRanges(BarState& pitch, BarState& speed, const EngineRanges& ranges)
{
    struct Step
    {
        const std::optional<std::int64_t>& value;
        BarState& bar;
        void (*set)(BarState&, std::int16_t);
    };
    const Step steps[] = {
        {ranges.lowestPitch, pitch, setBarMinimum},
        {ranges.highestPitch, pitch, setBarMaximum},
        {ranges.lowestSpeed, speed, setBarMinimum},
        {ranges.highestSpeed, speed, setBarMaximum},
    };
    for (const Step& step : steps) {
        const std::optional<std::int16_t> value = step.value ? barValue(*step.value) : std::nullopt;
        if (!value)
            return;
        step.set(step.bar, *value);
    }
}

} // namespace rubai
