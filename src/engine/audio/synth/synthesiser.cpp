/*
 * Turns a recipe into a finished buffer of samples. A layer is first rendered on a silent track of
 * its own, either as one drone or as a list of strokes, then given its echo and reverb and added
 * to the mix. The mix as a whole is then reverberated, wrapped, saturated, centred, faded and
 * levelled, in that order. One random generator, seeded from the length alone, is handed through
 * the layers in turn, so adding or reordering layers changes the noise in those that come later.
 */
#include "engine/audio/synth/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "engine/audio/synth/sound_recipe.h"
#include "engine/audio/synth/voice.h"

namespace duskline {
namespace {

constexpr float peak = 0.89f;
/// How long the last notes and the room of a loop may ring on into its next pass.
constexpr float loopTailSeconds = 4;
constexpr float droneOverlapSeconds = 0.05f;
constexpr float fadeOutSeconds = 0.02f;

/// One sounding of a layer; times in seconds.
struct Stroke {
    float time = 0;
    float hold = 0;
    float transposition = 1;
    float strength = 1;
};

// A loop repeats the pattern to its end, while a one-off plays it once, as its increment of
// `steps` ends the outer loop. With a pattern of 16 steps and a loop of 40, passes start at 0, 16
// and 32, and the last is cut off at step 40.
std::vector<Stroke> PatternStrokes(const SoundLayer& layer, const SoundRecipe& recipe) {
    std::vector<Stroke> strokes;
    const NotePattern& pattern = layer.pattern;
    const float stepSeconds = recipe.StepSeconds();
    const int steps = static_cast<int>(std::lround(recipe.seconds / stepSeconds));
    for (int first = 0; first < steps; first += recipe.loop ? pattern.steps : steps) {
        for (const PatternNote& note : pattern.notes) {
            // Leaving at the first note past the end relies on the notes standing in ascending
            // order of step.
            if (first + note.step >= steps) break;
            // The voice adds its attack before the hold, so it is taken off here. At legato 1, a
            // note of 2 steps of 0.25 s with an attack of 0.1 s is held for 0.4 s, and its decay
            // starts as the next step does.
            const float held = layer.legato * static_cast<float>(note.length) * stepSeconds - layer.attack;
            // Transposition is measured from the last pitch point, so a sweep arrives at the note:
            // if it ends on 220 Hz, a note of 440 Hz gives 2.
            strokes.push_back({static_cast<float>(first + note.step) * stepSeconds, std::max(layer.hold, held),
                               note.frequency > 0 ? note.frequency / layer.pitch.back() : 1, note.strength});
        }
    }
    return strokes;
}

std::vector<Stroke> ScatteredStrokes(const SoundLayer& layer, std::minstd_rand& random) {
    const auto draw = [&] { return static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()); };
    std::vector<Stroke> strokes;
    for (int n = 0; n < layer.scatter; ++n) {
        // Braces evaluate their items from left to right, which fixes which draw goes to time,
        // pitch and strength. The pitch strays by up to half an octave either way, a factor of
        // about 0.71 to 1.41.
        strokes.push_back({std::lerp(layer.at.front(), layer.at.back(), draw()), layer.hold, std::exp2(draw() - 0.5f),
                           std::lerp(0.25f, 1.0f, draw())});
    }
    return strokes;
}

std::vector<Stroke> TimedStrokes(const SoundLayer& layer, const SoundRecipe& recipe) {
    std::vector<Stroke> strokes;
    // Rounded to whole passes: 2 s with a stroke every 0.5 s gives 4, and a recipe shorter than
    // half of `every` gives none.
    const int passes = layer.every > 0 ? static_cast<int>(std::lround(recipe.seconds / layer.every)) : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (const float time : layer.at)
            strokes.push_back({time + static_cast<float>(pass) * layer.every, layer.hold});
    }
    return strokes;
}

void MixStroke(Samples& track, const Samples& voice, float time, float level) {
    // Clamping the start first keeps the subtraction below from wrapping round; what runs past the
    // end of the track is dropped.
    const size_t first = std::min(SampleCount(time), track.size());
    const size_t count = std::min(voice.size(), track.size() - first);
    for (size_t i = 0; i < count; ++i) track[first + i] += voice[i] * level;
}

/// Folds the part of a drone that runs past `length` onto its beginning. A plain crossfade suits two ends that are
/// alike, as a steady tone's are, but dips by 3 dB between unrelated ones, such as noise: so the fade is evened out by
/// how alike they are. A one-off has nothing to fold into, and only fades in.
void FoldDrone(Samples& voice, size_t length, bool loop) {
    // The voice must be at least `length` long, or this unsigned subtraction wraps; PlayDrone
    // passes the smaller of the two.
    const size_t overlap = voice.size() - length;
    double both = 0, head = 0, tail = 0;
    for (size_t i = 0; i < overlap; ++i) {
        both += static_cast<double>(voice[i]) * voice[length + i];
        head += static_cast<double>(voice[i]) * voice[i];
        tail += static_cast<double>(voice[length + i]) * voice[length + i];
    }
    // Runs from 0 for unrelated ends to 1 for identical ones. Opposed ends count as 0, since a
    // likeness of -1 would make the power zero halfway through the fade.
    const double likeness = head > 0 && tail > 0 ? std::max(0.0, both / std::sqrt(head * tail)) : 1;
    for (size_t i = 0; i < overlap; ++i) {
        const double in = static_cast<double>(i) / static_cast<double>(overlap), out = 1 - in;
        // At i = 0 a loop takes voice[length] alone, the sample that follows the last one kept, so
        // the seam is continuous.
        const double faded = loop ? out * voice[length + i] + in * voice[i] : in * voice[i];
        // Halfway, identical ends give 0.25 + 0.25 + 0.5 = 1 and are left alone; unrelated ones
        // give 0.5, and dividing by its root makes up the 3 dB.
        const double power = loop ? in * in + out * out + 2 * likeness * in * out : 1;
        voice[i] = static_cast<float>(faded / std::sqrt(power));
    }
    voice.resize(length);
}

void PlayDrone(Samples& track, SoundLayer layer, const SoundRecipe& recipe, std::uint32_t seed) {
    // The voice keeps its full level to the end; only the fold fades it.
    layer.attack = layer.decay = droneOverlapSeconds / 2;
    // With a hold of the recipe's full length, attack and decay only add the 0.05 s of overlap
    // that FoldDrone consumes.
    Samples voice = RenderVoice(layer, 1, recipe.seconds, seed);
    FoldDrone(voice, std::min(voice.size(), SampleCount(recipe.seconds)), recipe.loop);
    MixStroke(track, voice, 0, layer.gain);
}

void PlayStrokes(Samples& track, const SoundLayer& layer, const SoundRecipe& recipe, std::minstd_rand& random) {
    const bool isMusic = layer.pattern.steps > 0;
    const auto strokes = isMusic             ? PatternStrokes(layer, recipe)
                         : layer.scatter > 0 ? ScatteredStrokes(layer, random)
                                             : TimedStrokes(layer, recipe);
    // Music repeats a few notes hundreds of times; effects want fresh noise in every stroke.
    std::map<std::pair<float, float>, Samples> voices;
    for (const Stroke& stroke : strokes) {
        // A new key yields an empty voice, which is rendered at its first use. Strength is left
        // out of the key because it is applied while mixing.
        Samples& voice = voices[{stroke.transposition, stroke.hold}];
        if (voice.empty() || !isMusic) {
            voice = RenderVoice(layer, stroke.transposition, stroke.hold, static_cast<std::uint32_t>(random() >> 3));
        }
        MixStroke(track, voice, stroke.time, stroke.strength * layer.gain);
    }
}

void PlayLayer(Samples& mix, const SoundLayer& layer, const SoundRecipe& recipe, std::minstd_rand& random) {
    Samples track(mix.size());
    if (layer.drone) {
        PlayDrone(track, layer, recipe, static_cast<std::uint32_t>(random() >> 3));
    } else {
        PlayStrokes(track, layer, recipe, random);
    }
    if (layer.echo.level > 0) AddEcho(track, layer.echo.seconds, layer.echo.level);
    if (layer.reverb.level > 0) AddReverb(track, layer.reverb.seconds, layer.reverb.level);
    MixStroke(mix, track, 0, 1);
}

void WrapTail(Samples& samples, size_t length) {
    // The remainder lets a tail longer than the loop go round several times: 4 s of tail pass over
    // a 1 s loop four times.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Saturate(Samples& samples, float drive) {
    Normalise(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
}

void FadeOut(Samples& samples) {
    // The last sample is multiplied by 0. Half the length is the limit, and a count of 0 skips the
    // loop and its division.
    const size_t count = std::min(SampleCount(fadeOutSeconds), samples.size() / 2);
    for (size_t i = 0; i < count; ++i) samples.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(count);
}

}  // namespace

Samples Synthesise(const SoundRecipe& recipe) {
    // At least one sample, because WrapTail divides by the length.
    const size_t length = std::max<size_t>(1, SampleCount(recipe.seconds));
    Samples mix(length + (recipe.loop ? SampleCount(loopTailSeconds) : 0));
    std::minstd_rand random(static_cast<std::uint32_t>(length * 7919));
    for (const SoundLayer& layer : recipe.layers) PlayLayer(mix, layer, recipe, random);
    if (recipe.reverb.level > 0) AddReverb(mix, recipe.reverb.seconds, recipe.reverb.level);
    WrapTail(mix, length);
    // Saturation is not linear, so the tail has to be folded in before it. The offset goes before
    // the fade, as shifting the samples afterwards would lift the end off zero.
    if (recipe.drive > 0) Saturate(mix, recipe.drive);
    RemoveOffset(mix, recipe.loop);
    if (!recipe.loop) FadeOut(mix);
    Normalise(mix, peak);
    return mix;
}

}  // namespace duskline
