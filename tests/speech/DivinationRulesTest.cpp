// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/DivinationRules.h"

#include "speech/VoiceOrder.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace rubai {
namespace {

// Forty draws for each number make a miss negligible if the draw is even: one rubai stays undrawn
// with a chance of about e^-40. Fewer draws would let this test fail now and then by luck alone.
TEST(Draw, OverManyDrawsEveryRubaiComesAndNothingElse)
{
    constexpr int kLast = 2632;
    // One slot more than there are rubai, so that a number is its own index; slot 0 stays unused.
    std::vector<int> seen(kLast + 1, 0);
    for (int draw = 0; draw < 40 * kLast; ++draw) {
        const int rubai = drawRubai(kLast);
        // Both bounds are asserted before the number is used as an index: ASSERT leaves the test
        // at once, where EXPECT would go on and write outside the vector.
        ASSERT_GE(rubai, 1);
        ASSERT_LE(rubai, kLast);
        ++seen[static_cast<std::size_t>(rubai)];
    }
    for (int rubai = 1; rubai <= kLast; ++rubai)
        EXPECT_GT(seen[static_cast<std::size_t>(rubai)], 0) << rubai;
}

TEST(Draw, DrawsWithinOneTickOfTheClockStillDiffer)
{
    // A generator seeded from the clock alone gives every draw of one tick the same rubai.
    const auto tick = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    // The set drops repeats, so its size is the count of different rubai; a draw that depended on
    // the tick alone would leave it at 1.
    std::set<int> drawn;
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(drawRubai(2632, tick));
    // Some repeats are fair: 50 draws make 1225 pairs, which at 1 in 2632 gives about one repeat
    // in every two runs. The bound allows up to nine.
    EXPECT_GT(drawn.size(), 40u);
}

TEST(DrawRules, TheProposedWaveFileIsTheNumberAndWav)
{
    // The number is written without leading zeros, whatever its length.
    const std::pair<int, const char*> cases[] = {{1, "1.wav"}, {17, "17.wav"}, {500, "500.wav"}, {2632, "2632.wav"}};
    for (const auto& [rubai, name] : cases)
        EXPECT_EQ(waveFileName(rubai), QLatin1String(name));
}

TEST(DrawRules, ARecordingTakesTheNameWithoutTheSpacesAroundIt)
{
    // The space inside "my file.wav" must survive, as only the two ends are trimmed. An empty
    // result is what selects speaking aloud instead of recording.
    const std::pair<const char*, const char*> cases[] = {
        {"17.wav", "17.wav"},
        {"  17.wav  ", "17.wav"},
        {"", ""},      // empty: the sound device
        {"     ", ""}, // blank: the sound device
        {" my file.wav ", "my file.wav"},
        {"\t17.wav", "\t17.wav"}, // only spaces are taken away
        {"/tmp/x.wav ", "/tmp/x.wav"},
    };
    for (const auto& [box, name] : cases)
        EXPECT_EQ(recordingName(QLatin1String(box)), QLatin1String(name)) << '"' << box << '"';
}

TEST(Bars, ValuesBeyondSixteenBitsAreRefused)
{
    // The input is 64 bits wide so that the check comes before any narrowing. Cut to 16 bits
    // first, 4,000,000,000 would turn into 10240 and pass for a real value.
    const std::pair<std::int64_t, std::optional<std::int16_t>> cases[] = {
        {0, 0},
        {450, 450},
        {32767, 32767},
        {-32768, -32768},
        {32768, std::nullopt},
        {-32769, std::nullopt},
        {4'000'000'000LL, std::nullopt},
    };
    for (const auto& [value, held] : cases)
        EXPECT_EQ(barValue(value), held) << value;
}

TEST(Bars, ATroughClickMovesATenthOfTheRangeAndAtLeastOne)
{
    // A tenth of the distance between the ends, rounded to the nearest: 138 gives 13.8 and so 14,
    // 65535 gives 6553.5 and so 6554. The distance can exceed 16 bits though each end fits. A
    // range of 4 or 0 would round to 0, and the step is then raised to 1.
    const std::pair<BarState, int> cases[] = {
        {{0, 100, 50}, 10},
        {{80, 450, 175}, 37},
        {{80, 218, 80}, 14},
        {{0, 4, 0}, 1},
        {{7, 7, 7}, 1},
        {{100, 0, 50}, 10}, // ends the wrong way round for a moment
        {{-32768, 32767, 0}, 6554},
    };
    for (const auto& [bar, step] : cases)
        EXPECT_EQ(barPageStep(bar), step) << bar.minimum << ".." << bar.maximum;
}

TEST(Bars, ANewRangeKeepsAPositionInsideAndMovesOneOutsideToTheNearerEnd)
{
    // The four range values are taken in order: pitch minimum, pitch maximum, speed minimum, speed
    // maximum. The first one missing or beyond 16 bits ends the work; what was set before it
    // stays, and what follows is ignored even if valid. With {0, 40000, 80, 450} the pitch gets
    // its new minimum, keeps 200 as its maximum, and the speed bar is untouched.
    struct Case
    {
        const char* what;
        BarState pitch;
        BarState speed;
        EngineRanges ranges;
        BarState pitchAfter;
        BarState speedAfter;
    };
    // Bars set up for another engine's scale.
    const BarState otherPitch{125, 200, 125};
    // Also serves as the expected result where the speed bar must come out unchanged.
    const BarState otherSpeed{80, 218, 80};
    const EngineRanges espeak{0, 100, 80, 450};
    // clang-format off
    const Case cases[] = {
        {"espeak-ng's ranges on another engine's bars", otherPitch, otherSpeed, espeak, {0, 100, 100}, {80, 450, 80}},
        {"positions inside stay", {0, 100, 37}, {80, 450, 300}, espeak, {0, 100, 37}, {80, 450, 300}},
        {"below the new range: the lower end", {0, 300, 5}, {0, 900, 10}, {20, 300, 80, 900}, {20, 300, 20}, {80, 900, 80}},
        {"above the new range: the upper end", {0, 300, 250}, {0, 900, 800}, espeak, {0, 100, 100}, {80, 450, 450}},
        {"a lowest value above the old highest", {0, 100, 50}, otherSpeed, {150, 400, 80, 218}, {150, 400, 150}, otherSpeed},
        {"a value past 16 bits ends it there", otherPitch, otherSpeed, {0, 40000, 80, 450}, {0, 200, 125}, otherSpeed},
        {"a failed read ends it there", otherPitch, otherSpeed, {0, 100, std::nullopt, 450}, {0, 100, 100}, otherSpeed},
        {"the last read failing keeps the speed's top", otherPitch, otherSpeed, {0, 100, 90, -40000}, {0, 100, 100}, {90, 218, 90}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies, because takeEngineRanges changes both bars in place and the cases are const.
        BarState pitch = c.pitch;
        BarState speed = c.speed;
        takeEngineRanges(pitch, speed, c.ranges);
        EXPECT_EQ(pitch, c.pitchAfter);
        EXPECT_EQ(speed, c.speedAfter);
    }
}

TEST(Voices, TheRussianVoiceComesFirstAndTheRestKeepTheEnginesOrder)
{
    // The language tag also fills the third field, so voices with different tags differ there too
    // when whole lists are compared.
    const auto voice = [](const char* name, const char* language) {
        return Voice{QLatin1String(name), QLatin1String(language), QLatin1String(language)};
    };
    const Voice af = voice("Afrikaans", "af");
    const Voice en = voice("English (Great Britain)", "en-gb");
    const Voice ru = voice("Russian", "ru");
    const Voice ruLv = voice("Russian (Latvia)", "ru-lv");
    const Voice rup = voice("Aromanian", "rup"); // starts with "ru" but is another language
    const Voice uk = voice("Ukrainian", "uk");
    // Plain "ru" goes ahead of "ru-lv" even when the engine lists it later, as in the second case.
    // The tag has to match up to its end or a hyphen, which keeps "rup" in its old place. Without
    // a Russian voice the list comes back as it was.
    const std::pair<QList<Voice>, QList<Voice>> cases[] = {
        {{af, en, rup, ru, ruLv, uk}, {ru, ruLv, af, en, rup, uk}},
        {{af, ruLv, en, ru}, {ru, ruLv, af, en}},
        {{af, en, uk}, {af, en, uk}},
        {{voice("Russian", "RU"), af}, {voice("Russian", "RU"), af}},
        {{}, {}},
    };
    for (const auto& [listed, ordered] : cases)
        EXPECT_EQ(voicesForTheBook(listed), ordered);
}

TEST(VoiceOrder, EachVoiceIsNamedInItsOwnLanguage)
{
    // Named as the voice's speakers name their language, so a Russian reader sees "Русский";
    // a language of several countries names the country, a variant keeps the engine's name for
    // it, and a language the locale data does not know keeps the engine's name.
    const struct
    {
        const char* language;
        const char* engineName;
        // These begin with a capital even where the language writes its own name small, as Russian
        // and French do.
        const char* shown;
    } cases[] = {
        {"ru", "Russian", "Русский"},
        {"de", "German", "Deutsch"},
        {"uk", "Ukrainian", "Українська"},
        {"en-gb", "English (Great Britain)", "British English"},
        {"fr-be", "French (Belgium)", "Français (Belgique)"},
        {"es-419", "Spanish (Latin America)", "Español latinoamericano"},
        {"en-gb-x-rp", "English (Received Pronunciation)", "English (Received Pronunciation)"},
        {"en-us-nyc", "English (America, New York City)", "English (America, New York City)"},
        {"qqq", "Made up", "Made up"},
        {"", "Nameless", "Nameless"},
    };
    // Names go through fromUtf8 because they hold Cyrillic and accented letters; the tags are
    // plain ASCII, so Latin-1 is enough. The third field is left empty, as the expected names
    // follow from the first two.
    for (const auto& c : cases)
        EXPECT_EQ(voiceName({QString::fromUtf8(c.engineName), QLatin1String(c.language), QString()}),
                  QString::fromUtf8(c.shown))
            << c.language;
}

} // namespace
} // namespace rubai
