/*
 * Renders one stroke sample by sample: a tone or noise is distorted, filtered, and then shaped by
 * envelope and tremolo. Pitch and filter settings are refreshed only once per control interval,
 * beginning at sample 0, so they are set before the first sample needs them. Phases, filters and
 * the random generator carry over from sample to sample, so the samples must be made in order. The
 * result is levelled at the end, which leaves loudness to the caller.
 */
#include "engine/audio/synth/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/synth/sound_recipe.h"

namespace duskline {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
/// Sweeps and wobbles move once per this many samples.
constexpr size_t controlInterval = 16;
/// How steeply a decay falls: to about 1 % before the final fade.
constexpr float decayRate = 4.6f;
constexpr float formantSharpness = 6;
constexpr std::array formantLevels{1.0f, 0.7f, 0.35f};

/// The three lowest resonances of an adult's mouth, in Hz.
std::array<float, 3> Formants(char vowel) {
    switch (vowel) {
        case 'a': return {760, 1150, 2500};
        case 'e': return {520, 1850, 2500};
        case 'i': return {290, 2250, 3000};
        case 'o': return {500, 820, 2450};
        default: return {310, 800, 2250};
    }
}

/// The value `progress` (0 to 1) of the way along evenly spaced points, moving by ratio as the ear does.
template <class PointAt>
float Sweep(size_t count, float progress, PointAt pointAt) {
    // With three points and a progress of 0.75, place is 1.5, halfway between the second and the
    // third: from 400 to 100 that gives 200. There must be at least one point, and none may be
    // zero, since ratios are taken. At the very end the index is already the last, and the clamp
    // below keeps its neighbour in range.
    const float place = std::min(progress, 1.0f) * static_cast<float>(count - 1);
    const size_t index = static_cast<size_t>(place);
    const float from = pointAt(index);
    return from * std::pow(pointAt(std::min(index + 1, count - 1)) / from, place - static_cast<float>(index));
}

float Sweep(const std::vector<float>& points, float progress) {
    return Sweep(points.size(), progress, [&](size_t index) { return points[index]; });
}

/// Rounds off a wave's jump at phase 0, which would otherwise fold back as stray tones.
float EdgeCorrection(float phase, float step) {
    // Reaches one step to each side of the jump. Just after it the correction is -1 and just
    // before it 1, so Saw, which subtracts it, meets at 0 from both sides instead of leaping from
    // 1 to -1. The step must stay below 0.5, or the two zones would overlap.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

class Voice {
public:
    Voice(const SoundLayer& layer, float transposition, float holdSeconds, std::uint32_t seed)
        : layer(layer),
          transposition(transposition),
          hold(holdSeconds),
          length(layer.attack + hold + layer.decay),
          phases(layer.partials.size()),
          random(seed) {}

    Samples Render() {
        Samples samples(SampleCount(length));
        for (size_t i = 0; i < samples.size(); ++i) {
            const float time = static_cast<float>(i) / sampleRate;
            if (i % controlInterval == 0) Steer(time);
            // Distortion works on the source at full level, so its colour does not change as the
            // stroke fades, and the filters also shape the overtones it adds.
            samples[i] = Filter(Distort(Source())) * Envelope(time) * Tremolo(time);
        }
        return samples;
    }

private:
    float Noise() { return static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1; }

    void Steer(float time) {
        const float progress = time / length;
        // With a glide, the pitch arrives after that many seconds and then stays, as Sweep clamps
        // its progress; without one, it moves through the whole stroke.
        const float glided = layer.glide > 0 ? time / layer.glide : progress;
        // Going a quarter of the way to a new random value each time gives a slow drift that stays
        // within -1 and 1. It is drawn even when `rough` is 0, so that setting does not alter the
        // noise that follows.
        waver += 0.25f * (Noise() - waver);
        const float wobble = layer.vibrato.depth * std::sin(turn * layer.vibrato.rate * time) + layer.rough * waver;
        // The step is in cycles per sample. The wobble is in semitones, so 12 would double the
        // pitch.
        step = Sweep(layer.pitch, glided) * transposition * std::exp2(wobble / 12) / sampleRate;
        if (!layer.lowpass.empty()) lowpass.Tune(Sweep(layer.lowpass, progress), layer.resonance);
        if (!layer.highpass.empty()) highpass.Tune(Sweep(layer.highpass, progress), 0.7f);
        if (!layer.bandpass.empty()) bandpass.Tune(Sweep(layer.bandpass, progress), layer.resonance);
        if (!layer.vowels.empty()) ShapeMouth(progress);
    }

    void ShapeMouth(float progress) {
        for (size_t n = 0; n < mouth.size(); ++n) {
            const auto formantAt = [&](size_t index) { return Formants(layer.vowels[index])[n]; };
            // Dividing by the throat lowers all three resonances as it grows: at 1.2, the 760 Hz
            // of an 'a' becomes about 633.
            mouth[n].Tune(Sweep(layer.vowels.size(), progress, formantAt) / layer.throat, formantSharpness);
        }
    }

    float Source() {
        if (layer.wave == Waveform::Noise) return Noise();
        float sum = 0;
        for (size_t n = 0; n < phases.size(); ++n) {
            const float partialStep = step * layer.partials[n];
            // A partial at or above half the sample rate would fold back as a wrong tone. It is
            // left out, and its phase waits until the pitch falls again.
            if (partialStep >= 0.5f) continue;
            // Higher partials are weakened by the root of their ratio, so the fourth counts half;
            // those below 1 keep full weight.
            sum += Wave(phases[n], partialStep) / std::sqrt(std::max(1.0f, layer.partials[n]));
            phases[n] += partialStep;
            // One subtraction is enough, as the step is below 0.5.
            if (phases[n] >= 1) phases[n] -= 1;
        }
        return sum;
    }

    float Wave(float phase, float phaseStep) const {
        switch (layer.wave) {
            case Waveform::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
            case Waveform::Saw: return Saw(phase, phaseStep);
            // Two saws half a cycle apart cancel each other's slope: at phase 0.25 they give -0.5
            // - 0.5 = -1, and at 0.75 they give 1. The shift goes up or down to keep the phase
            // between 0 and 1.
            case Waveform::Square: return Saw(phase, phaseStep) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), phaseStep);
            default: return std::sin(turn * phase);
        }
    }

    float Distort(float sample) const { return layer.drive > 0 ? std::tanh(sample * layer.drive) : sample; }

    float Filter(float sample) {
        if (!layer.vowels.empty()) sample = Speak(sample);
        if (!layer.lowpass.empty()) sample = lowpass.Pass(sample).low;
        if (!layer.highpass.empty()) sample = highpass.Pass(sample).high;
        if (!layer.bandpass.empty()) sample = bandpass.Pass(sample).band;
        return sample;
    }

    float Speak(float sample) {
        float sum = 0;
        for (size_t n = 0; n < mouth.size(); ++n) sum += mouth[n].Pass(sample).band * formantLevels[n];
        return sum;
    }

    float Envelope(float time) const {
        // A drone's end is folded onto its beginning, which fades it.
        if (layer.drone) return 1;
        // With an attack of 0 this is not taken, so nothing is divided by zero.
        if (time < layer.attack) return time / layer.attack;
        const float fallen = (time - layer.attack - hold) / layer.decay;
        if (fallen <= 0) return 1;
        // Halfway through the decay about a tenth is left. The second factor acts only in the last
        // tenth of it and brings the remainder to zero, so that the stroke ends without a click.
        return std::exp(-decayRate * fallen) * std::min(1.0f, (1 - fallen) * 10);
    }

    float Tremolo(float time) const {
        if (layer.tremolo.depth == 0) return 1;
        // Begins at full level and only ever dips: a depth of 0.4 swings between 1 and 0.6.
        return 1 - layer.tremolo.depth * (0.5f - 0.5f * std::cos(turn * layer.tremolo.rate * time));
    }

    // Held by reference, so the layer must outlive the voice.
    const SoundLayer& layer;
    // Members are initialised in the order declared here, and `length` is computed from `hold`, so
    // it must stay behind it.
    float transposition, hold, length;
    float step = 0, waver = 0;
    std::vector<float> phases;
    std::minstd_rand random;
    SweptFilter lowpass, highpass, bandpass;
    std::array<SweptFilter, 3> mouth;
};

}  // namespace

Samples RenderVoice(const SoundLayer& layer, float transposition, float holdSeconds, std::uint32_t seed) {
    Samples samples = Voice(layer, transposition, holdSeconds, seed).Render();
    Normalise(samples, 1);
    return samples;
}

}  // namespace duskline
