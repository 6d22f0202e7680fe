/*
 * Synthesises a sound's samples from its recipe, once and off the caller's thread. ReadySamples
 * never waits: a caller asks again until the shared future holds the result.
 */
#include "engine/audio/sound.h"

#include <thread>

#include "engine/audio/synth/sound_recipe.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/content/asset.h"

namespace duskline {

REGISTER_ASSET(Sound);

Sound::Sound() : recipe(std::make_shared<SoundRecipe>()) {}

void Sound::Describe(Fields& fields) {
    recipe->Describe(fields);
}

float Sound::Seconds() const {
    return recipe->seconds;
}

const Samples* Sound::ReadySamples() {
    // The future stays valid after the first call, so the work starts only once; the task shares
    // the recipe, which outlives a dropped sound.
    if (!samples.valid()) {
        // Detached, so that dropping a sound never waits for its synthesis.
        std::packaged_task<Samples()> task([recipe = recipe] { return Synthesise(*recipe); });
        samples = task.get_future();
        std::thread(std::move(task)).detach();
    }
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? &samples.get() : nullptr;
}

}  // namespace duskline
