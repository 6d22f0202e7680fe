#pragma once

#include <vector>

namespace duskline {

inline constexpr int sampleRate = 44100;

/// Mono samples at `sampleRate`, nominally -1 to 1.
using Samples = std::vector<float>;

inline size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
}

/// A two-pole state-variable filter that stays stable while its frequency sweeps.
class SweptFilter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float frequency, float resonance);

    Output Pass(float input) {
        const float high = (input - (damping + slope) * bandState - lowState) * scale;
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        return {low, band * damping, high};
    }

private:
    float slope = 0, damping = 1, scale = 1;
    float bandState = 0, lowState = 0;
};

/// Repeats the signal every `delaySeconds`, each time `feedback` (0 to below 1) as loud and a little duller.
void AddEcho(Samples& samples, float delaySeconds, float feedback);

/// Adds a room whose tail dies away in `seconds`, at `level` (0 to 1).
void AddReverb(Samples& samples, float seconds, float level);

/// Removes any constant offset and the rumble below hearing. A loop stays seamless.
void RemoveOffset(Samples& samples, bool loop);

/// Scales the signal so that its largest sample is `peak`; silence stays silence.
void Normalise(Samples& samples, float peak);

}  // namespace duskline
