/*
 * Shapes whole buffers of samples in place. Echo and reverb share one feedback delay line: they
 * build the wet signal apart from the dry one, then mix it in. Reverb sums several such lines and
 * smears the result.
 */
#include "engine/audio/synth/filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace duskline {
namespace {

/// Lengths in samples with no common factor, so that the reflections never line up.
constexpr std::array<size_t, 6> reflectionDelays{1117, 1277, 1423, 1559, 1789, 2053};
constexpr std::array<size_t, 3> diffusionDelays{557, 341, 223};
constexpr float diffusion = 0.55f;
/// The share of the treble that survives one reflection.
constexpr float brightness = 0.55f;

// The line is a ring: each slot is read, then overwritten, so it returns what was stored `delay`
// samples ago. Feedback has to stay below 1 for the tail to die away.
void AddReflections(const Samples& dry, Samples& wet, size_t delay, float feedback) {
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        dulled += brightness * (line[slot] - dulled);
        // Cuts off the endless tiny values of a dying tail, which many processors compute slowly.
        if (std::abs(dulled) < 1e-12f) dulled = 0;
        wet[i] += dulled;
        line[slot] = dry[i] + dulled * feedback;
    }
}

void Diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    size_t slot = 0;
    for (float& sample : samples) {
        const float delayed = line[slot];
        // An all-pass step: it spreads the sound in time but leaves the level of each frequency
        // alone.
        line[slot] = sample + delayed * diffusion;
        sample = delayed - line[slot] * diffusion;
        if (++slot == delay) slot = 0;
    }
}

void Mix(Samples& into, const Samples& added, float level) {
    for (size_t i = 0; i < into.size(); ++i) into[i] += added[i] * level;
}

}  // namespace

void SweptFilter::Tune(float frequency, float resonance) {
    // The upper limit stays below half the sample rate, 22050 Hz, where the tangent shoots up to
    // infinity.
    slope = std::tan(std::numbers::pi_v<float> * std::clamp(frequency, 10.0f, 20000.0f) / sampleRate);
    damping = 1 / std::max(resonance, 0.1f);
    scale = 1 / (1 + damping * slope + slope * slope);
}

void AddEcho(Samples& samples, float delaySeconds, float feedback) {
    Samples wet(samples.size());
    // A delay that rounds to 0 samples would leave the line without a slot to read.
    AddReflections(samples, wet, std::max<size_t>(1, SampleCount(delaySeconds)), feedback);
    Mix(samples, wet, feedback);
}

void AddReverb(Samples& samples, float seconds, float level) {
    Samples wet(samples.size());
    for (const size_t delay : reflectionDelays) {
        const float passes = seconds * sampleRate / static_cast<float>(delay);
        // Feedback that brings the level down to a thousandth, -60 dB, after `seconds`: for 1
        // second and a delay of 1117 there are about 39.5 passes, which gives 0.84.
        AddReflections(samples, wet, delay, std::pow(0.001f, 1 / passes));
    }
    for (const size_t delay : diffusionDelays) Diffuse(wet, delay);
    Mix(samples, wet, level / std::sqrt(static_cast<float>(reflectionDelays.size())));
}

void RemoveOffset(Samples& samples, bool loop) {
    SweptFilter filter;
    filter.Tune(25, 0.7f);
    if (loop) {
        // A first run whose output is dropped settles the filter, so the loop's first sample
        // follows on from its last.
        for (const float sample : samples) filter.Pass(sample);
    }
    for (float& sample : samples) sample = filter.Pass(sample).high;
}

void Normalise(Samples& samples, float peak) {
    float largest = 0;
    for (const float sample : samples) largest = std::max(largest, std::abs(sample));
    if (largest == 0) return;
    for (float& sample : samples) sample *= peak / largest;
}

}  // namespace duskline
