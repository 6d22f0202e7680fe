/*
 * Renders sound recipes to samples and checks the samples by counting crossings, averaging energy
 * and comparing neighbours. Render takes a recipe through a content file and the asset lookup, so
 * faults in reading it are reported on the same path as the game's own. The last test skips Render
 * and goes through the sounds the game ships.
 */
#include "engine/audio/synth/synthesiser.h"

#include "engine/audio/sound.h"
#include "engine/audio/synth/sound_recipe.h"
#include "engine/content/content_files.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SynthesiserTest : public EngineTest {
protected:
    Samples Render(const std::string& recipe) {
        // Each recipe gets a fresh name, as one test renders several and assets are found by name.
        const std::string name = Format("trial{}", ++recipes);
        AddFile("sounds/" + name + ".yaml", recipe);
        return Synthesise(Asset<Sound>::Find(name)->Recipe());
    }

    int recipes = 0;
};

/// By counting upward crossings between the two times.
float FrequencyOf(const Samples& samples, float from, float to) {
    int crossings = 0;
    // Each step reads the sample after it too, so the end time must lie short of the last sample.
    // A count can be off by one, which over 0.9 s is 1.1 Hz, inside the tolerance of 2.
    for (std::size_t i = SampleCount(from); i < SampleCount(to); ++i)
        crossings += samples[i] < 0 && samples[i + 1] >= 0;
    return static_cast<float>(crossings) / (to - from);
}

TEST_F(SynthesiserTest, APatternSoundsItsNotesInTuneAndOnTime) {
    const Samples tune =
        Render("{seconds: 4, tempo: 30, layers: [{wave: Sine, legato: 1, decay: 0.01, notes: 'A4 - | C#5:2 Bb2:2'}]}");
    // At tempo 30 a beat lasts 2 s and a step a quarter of that, 0.5 s. A4 and its hold fill the
    // first second, C#5 the next and Bb2 the third; the last second is silent. The windows keep
    // 0.05 s clear of each change of note.
    EXPECT_NEAR(FrequencyOf(tune, 0.05f, 0.95f), 440, 2);
    EXPECT_NEAR(FrequencyOf(tune, 1.05f, 1.95f), 554.4f, 2);
    EXPECT_NEAR(FrequencyOf(tune, 2.05f, 2.95f), 116.5f, 2);
    EXPECT_NEAR(tune[SampleCount(3.5f)], 0, 1e-4f);
}

TEST_F(SynthesiserTest, FaultyRecipesAreReportedAndStillRender) {
    const std::pair<const char*, const char*> cases[] = {
        {"{layers: [{wave: Sine}]}", "seconds"},
        {"{seconds: 1, layers: [{wave: Sine, pitch: []}]}", "pitch"},
        {"{seconds: 1, layers: [{wave: Sine, notes: 'A4 H2'}]}", "notes"},
        {"{bars: 1, loop: true, layers: [{wave: Sine, notes: 'A4:15'}]}", "do not fit the bars"},
        {"{seconds: 1, layers: [{wave: Noise, echo: {seconds: 0.1, level: 1}}]}", "level"},
    };
    for (const auto& [recipe, fault] : cases) {
        // Rendering comes first because it is what reports the fault. A faulty recipe must still
        // give some samples.
        EXPECT_FALSE(Render(recipe).empty());
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(fault))) << recipe;
    }
}

/// The loudness of the samples between the two times, in dB.
float LevelOf(const Samples& samples, float from, float to) {
    // Mean square in decibels: a full-scale sine gives about -3. The range must hold at least one
    // sample, and pure silence gives minus infinity.
    double energy = 0;
    for (std::size_t i = SampleCount(from); i < SampleCount(to); ++i) energy += samples[i] * samples[i];
    return static_cast<float>(10 * std::log10(energy / static_cast<double>(SampleCount(to) - SampleCount(from))));
}

TEST_F(SynthesiserTest, ADroneHoldsItsLevelAcrossTheSeamOfItsLoop) {
    for (const char* drone : {"{wave: Noise, drone: true}", "{wave: Saw, drone: true, pitch: [100, 123, 100]}",
                              "{wave: Sine, drone: true, pitch: [200]}"}) {
        SCOPED_TRACE(drone);
        const Samples loop = Render(Format("{{seconds: 2, loop: true, layers: [{}]}}", drone));
        // The middle of the loop is the reference. A fade at either end would show as a quieter
        // slice of 10 ms, which is long enough for a whole period at 100 Hz.
        const float steady = LevelOf(loop, 0.2f, 1.8f);
        for (float from = 0; from < 0.05f; from += 0.01f) EXPECT_NEAR(LevelOf(loop, from, from + 0.01f), steady, 1);
        EXPECT_NEAR(LevelOf(loop, 1.99f, 2), steady, 1);
    }
}

/// The largest step between neighbours among the samples around a loop's seam, leaving out the seam itself.
float LargestStepNearSeam(const Samples& samples) {
    // Looks at the first 400 and last 400 samples, so the loop must be at least that long.
    constexpr std::size_t window = 400;
    float largest = 0;
    for (std::size_t i = 1; i < window; ++i) {
        largest = std::max(
            {largest, std::abs(samples[i] - samples[i - 1]), std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
    }
    return largest;
}

TEST_F(SynthesiserTest, EverySoundOfTheGameIsAudibleAndNeitherClipsNorClicks) {
    const std::vector<std::string> files = Use<ContentFiles>().List("sounds");
    // With no files the loop below would check nothing and pass.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto sound =
            Asset<Sound>::Find(std::filesystem::path(file).lexically_relative("sounds").replace_extension());
        const Samples samples = Synthesise(sound->Recipe());
        // The 0.0 makes the sum a double; an integer zero would truncate it at every step.
        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.03);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
        const float seam = std::abs(samples.front() - samples.back());
        // A loop jumps from its last sample to its first, which may differ by no more than
        // neighbours nearby do. For other sounds the two ends must nearly agree.
        EXPECT_LE(seam, sound->Recipe().loop ? LargestStepNearSeam(samples) : 0.001f);
    }
}

}  // namespace
}  // namespace duskline
