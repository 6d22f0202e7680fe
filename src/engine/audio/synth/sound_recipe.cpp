/*
 * Reads a sound's recipe, layer by layer, and checks it as it goes. Each helper covers one group
 * of a layer's fields and reports bad values through Expect. The recipe itself comes last, as its
 * length and the fit of its layers depend on tempo, bars and patterns that must be read first.
 */
#include "engine/audio/synth/sound_recipe.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace duskline {
namespace {

// The messages below spell this number out, so they have to change with it.
constexpr float longestSeconds = 120;
// Four beats of four steps; StepSeconds counts on the same four steps a beat.
constexpr int stepsPerBar = 16;

void DescribePositives(Fields& fields, std::string_view name, std::vector<float>& values) {
    fields.Optional(name, values);
    // Emptiness is tested first, because an empty list has no minimum. A list that is empty
    // because its field was left out is accepted, as the filters' lists are by default.
    const bool usable = !values.empty() && std::ranges::min(values) > 0;
    fields.Expect(usable || !fields.Has(name), name, "must be a list of numbers above 0");
}

void DescribeSeconds(Fields& fields, std::string_view name, float& seconds) {
    fields.Optional(name, seconds);
    // Written so that a value that is not a number fails as well.
    fields.Expect(seconds >= 0 && seconds <= longestSeconds, name, "must be 0 to 120 seconds");
}

void DescribeTone(Fields& fields, SoundLayer& layer) {
    fields.Required("wave", layer.wave);
    DescribePositives(fields, "pitch", layer.pitch);
    DescribeSeconds(fields, "glide", layer.glide);
    DescribePositives(fields, "partials", layer.partials);
    fields.Optional("vibrato", layer.vibrato);
    fields.Optional("rough", layer.rough);
    fields.Optional("drive", layer.drive);
}

void DescribeFilters(Fields& fields, SoundLayer& layer) {
    fields.Optional("vowels", layer.vowels);
    // No vowels at all passes too, since nothing outside the set is found.
    fields.Expect(layer.vowels.find_first_not_of("aeiou") == std::string::npos, "vowels", "takes a, e, i, o and u");
    fields.Optional("throat", layer.throat);
    DescribePositives(fields, "lowpass", layer.lowpass);
    DescribePositives(fields, "highpass", layer.highpass);
    DescribePositives(fields, "bandpass", layer.bandpass);
    fields.Optional("resonance", layer.resonance);
}

void DescribeLoudness(Fields& fields, SoundLayer& layer) {
    DescribeSeconds(fields, "attack", layer.attack);
    DescribeSeconds(fields, "hold", layer.hold);
    DescribeSeconds(fields, "decay", layer.decay);
    // DescribeSeconds lets 0 through, so attack and decay need a check of their own.
    fields.Expect(layer.attack > 0, "attack", "must be above 0, or the sound clicks");
    fields.Expect(layer.decay > 0, "decay", "must be above 0, or the sound clicks");
    fields.Optional("tremolo", layer.tremolo);
    fields.Optional("gain", layer.gain);
}

void DescribeTiming(Fields& fields, SoundLayer& layer) {
    fields.Optional("at", layer.at);
    fields.Expect(!layer.at.empty() && std::ranges::min(layer.at) >= 0, "at", "must be a list of times from 0 on");
    DescribeSeconds(fields, "every", layer.every);
    fields.Optional("scatter", layer.scatter);
    fields.Optional("legato", layer.legato);
    fields.Optional("drone", layer.drone);

    std::string notes;
    fields.Optional("notes", notes);
    // Without notes the pattern parses to 0 steps, which counts as having no pattern and not as a
    // mistake.
    const auto pattern = NotePattern::Parse(notes);
    fields.Expect(pattern.has_value(), "notes", "has a word that is no note, chord, stroke, rest or tie");
    // An unreadable line leaves the layer with an empty pattern, never half of one.
    layer.pattern = pattern.value_or(NotePattern());
}

}  // namespace

void Wobble::Describe(Fields& fields) {
    fields.Required("rate", rate);
    fields.Required("depth", depth);
}

void Reflection::Describe(Fields& fields) {
    fields.Required("seconds", seconds);
    fields.Required("level", level);
    // The level stays in the range AddEcho asks of its feedback, where repeats die away.
    fields.Expect(seconds > 0 && seconds <= longestSeconds, "seconds", "must be above 0, and at most 120");
    fields.Expect(level >= 0 && level < 1, "level", "must be from 0 to below 1");
}

void SoundLayer::Describe(Fields& fields) {
    DescribeTone(fields, *this);
    DescribeFilters(fields, *this);
    DescribeLoudness(fields, *this);
    DescribeTiming(fields, *this);
    fields.Optional("echo", echo);
    fields.Optional("reverb", reverb);
}

void SoundRecipe::Describe(Fields& fields) {
    // Not kept in the recipe: bars serve only to work out the seconds and to check the patterns.
    int bars = 0;
    fields.Optional("seconds", seconds);
    fields.Optional("tempo", tempo);
    fields.Optional("bars", bars);
    fields.Optional("loop", loop);
    fields.Optional("gain", gain);
    fields.Optional("drive", drive);
    fields.Optional("reverb", reverb);
    fields.Required("layers", layers);

    // Bars override any seconds given. At a tempo of 120 a step lasts 0.125 seconds and a bar 2,
    // so 4 bars make 8 seconds. A tempo of 0 or less gives no usable length, and is caught by the
    // next check.
    if (bars > 0) seconds = static_cast<float>(bars * stepsPerBar) * StepSeconds();
    const bool hasLength = seconds > 0 && seconds <= longestSeconds && tempo > 0;
    fields.Expect(hasLength, "seconds", "a sound needs seconds, or bars and a tempo, and lasts at most 120 seconds");
    for (const SoundLayer& layer : layers) {
        // 2 bars are 32 steps: a pattern of 16 fits twice, one of 12 leaves 8 over. The test for 0
        // steps comes first, as it guards the remainder.
        const bool fits = bars <= 0 || layer.pattern.steps == 0 || bars * stepsPerBar % layer.pattern.steps == 0;
        fields.Expect(fits, "layers", "a layer's notes do not fit the bars a whole number of times");
    }
    const auto playable = [](const SoundLayer& layer) { return !layer.pitch.empty() && !layer.at.empty(); };
    // A recipe with no usable length, or a layer with an empty pitch or time list, falls back to
    // the default of 0 seconds and no layers, so its synthesis has neither an endless length nor
    // an empty list to deal with.
    if (!hasLength || !std::ranges::all_of(layers, playable)) *this = SoundRecipe();
}

}  // namespace duskline
