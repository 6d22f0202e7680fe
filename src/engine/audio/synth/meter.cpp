/*
 * Measures a finished sound: one pass gathers its peak, energy and mean, then a weighted copy is
 * searched for its loudest window. Levels stay mean squares until the end, where Decibels converts
 * them.
 */
#include "engine/audio/synth/meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace duskline {
namespace {

constexpr double windowSeconds = 0.1;
// Stands for the level of no signal at all, whose logarithm would be minus infinity.
constexpr double silence = -240;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // Each exchange stores the new value and hands the old one on, so the history moves back by
    // one sample. The coefficients are already divided by the scale of the current output.
    double Pass(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

/// The two stages of the standard loudness weighting: a shelf that lifts the treble by 4 dB, and a cut below 38 Hz.
Samples Weigh(const Samples& samples) {
    // The tangent makes up for the way a digital filter bends frequencies, so each corner lands
    // where it is meant to.
    const auto slope = [](double frequency) { return std::tan(std::numbers::pi * frequency / sampleRate); };
    const double k = slope(1681.974450955533), q = 0.7071752369554196;
    const double lift = std::pow(10, 3.999843853973347 / 20), band = std::pow(lift, 0.4996667741545416);
    const double shelfScale = 1 + k / q + k * k;
    // Bass passes at a gain of 1, while the top of the range is multiplied by `lift`, about 1.58.
    Biquad shelf{(lift + band * k / q + k * k) / shelfScale, 2 * (k * k - lift) / shelfScale,
                 (lift - band * k / q + k * k) / shelfScale, 2 * (k * k - 1) / shelfScale,
                 (1 - k / q + k * k) / shelfScale};
    const double c = slope(38.13547087602444), r = 0.5003270373238773;
    const double cutScale = 1 + c / r + c * c;
    // 1, -2 and 1 add up to 0, so a constant offset does not count as loudness.
    Biquad cut{1, -2, 1, 2 * (c * c - 1) / cutScale, (1 - c / r + c * c) / cutScale};
    Samples weighed(samples.size());
    std::ranges::transform(samples, weighed.begin(),
                           [&](float sample) { return static_cast<float>(cut.Pass(shelf.Pass(sample))); });
    return weighed;
}

// Takes a square, hence 10 and not 20 before the logarithm: a peak of 0.5 comes in as 0.25 and
// gives about -6 dB.
double Decibels(double meanSquare) {
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : silence;
}

/// The largest mean square over any window. A loop's windows run on into its beginning, a one-off's into silence,
/// so that a sound shorter than a window is heard as the whole window.
double LoudestWindow(const Samples& weighed, bool loop) {
    // 4410 samples a window, and a new one starts every 1102, so neighbours overlap by about three
    // quarters.
    const size_t window = SampleCount(windowSeconds), hop = window / 4, count = weighed.size();
    const auto square = [&](size_t i) {
        if (i >= count && !loop) return 0.0;
        // The remainder wraps as often as needed, even for a loop shorter than one window.
        const double sample = weighed[i % count];
        return sample * sample;
    };
    // A one-off shorter than a window gets a single window, from 0. A steady tone of 50 ms fills
    // half of it and reads 3 dB below one of 100 ms.
    const size_t last = loop ? count : count - std::min(count, window);
    double loudest = 0;
    for (size_t first = 0; first <= last; first += hop) {
        double sum = 0;
        for (size_t i = first; i < first + window; ++i) sum += square(i);
        loudest = std::max(loudest, sum);
    }
    return loudest / static_cast<double>(window);
}

}  // namespace

Measurement Measure(const Samples& samples, bool loop) {
    // The divisions by the count here, and the remainder in LoudestWindow, need at least one
    // sample.
    if (samples.empty()) return {};
    double sum = 0, squares = 0, peak = 0;
    for (const float sample : samples) {
        sum += sample;
        squares += static_cast<double>(sample) * sample;
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
    }
    const auto count = static_cast<double>(samples.size());
    return {
        .seconds = static_cast<float>(count / sampleRate),
        .peak = static_cast<float>(Decibels(peak * peak)),
        .rms = static_cast<float>(Decibels(squares / count)),
        .loudest = static_cast<float>(-0.691 + Decibels(LoudestWindow(Weigh(samples), loop))),
        .offset = static_cast<float>(sum / count),
    };
}

}  // namespace duskline
