/*
 * Measures generated sine tones and checks the readings against values that can be worked out by
 * hand. Tone makes the input, and Measure returns length, levels in decibels and offset; its
 * second argument says whether the samples loop.
 */
#include "engine/audio/synth/meter.h"

#include <numbers>

#include "support/engine_test.h"

namespace duskline {
namespace {

Samples Tone(float frequency, float seconds, float amplitude) {
    Samples samples(SampleCount(seconds));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency * static_cast<float>(i) / sampleRate);
    return samples;
}

TEST(MeterTest, ReadsTheReferenceToneAsTheStandardDoes) {
    Samples tone = Tone(997, 2, 1);
    const Measurement measured = Measure(tone, false);
    EXPECT_NEAR(measured.seconds, 2, 1e-4f);
    EXPECT_NEAR(measured.peak, 0, 0.01f);
    // A full-scale sine has an rms of 1/√2, or -3.01 dB. The loudest reading agrees at 997 Hz, so
    // the weighting is neutral there.
    EXPECT_NEAR(measured.rms, -3.01f, 0.02f);
    EXPECT_NEAR(measured.loudest, -3.01f, 0.05f);
    // The tone holds 1994 whole periods and averages zero, so the mean is just the shift.
    for (float& sample : tone) sample += 0.25f;
    EXPECT_NEAR(Measure(tone, false).offset, 0.25f, 1e-4f);
    // Bass counts for less than treble.
    EXPECT_LT(Measure(Tone(40, 2, 1), false).loudest, -4);
    EXPECT_GT(Measure(Tone(4000, 2, 1), false).loudest, -1);
}

TEST(MeterTest, AShortBurstIsHeardOverAWholeWindowAndALoopsWindowsRunRoundItsSeam) {
    const Samples burst = Tone(997, 0.05f, 1);
    Samples oneOff(SampleCount(2));
    std::ranges::copy(burst, oneOff.begin() + SampleCount(1));
    // Half the power, 3.01 dB below the steady tone, means the 0.05 s burst is averaged over 0.1
    // s.
    EXPECT_NEAR(Measure(oneOff, false).loudest, -6.02f, 0.1f);
    EXPECT_NEAR(Measure(burst, false).loudest, -6.02f, 0.1f);

    Samples split(oneOff.size());
    // The first half goes to the end and the second to the start, so the burst is whole only
    // across the seam. Unlooped, a window holds one half, a quarter of the power: about -9.03 dB.
    std::ranges::copy(burst.begin(), burst.begin() + burst.size() / 2, split.end() - burst.size() / 2);
    std::ranges::copy(burst.begin() + burst.size() / 2, burst.end(), split.begin());
    EXPECT_NEAR(Measure(split, true).loudest, -6.02f, 0.1f);
    EXPECT_LT(Measure(split, false).loudest, -8);
}

}  // namespace
}  // namespace duskline
