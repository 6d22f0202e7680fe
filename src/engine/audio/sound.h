#pragma once

#include <future>
#include <memory>
#include <string_view>

#include "engine/audio/synth/filters.h"
#include "engine/content/fields.h"

namespace duskline {

struct SoundRecipe;

/// A clip, synthesised from the recipe in "sounds/NAME.yaml"; see docs/sound.md.
class Sound {
public:
    static constexpr std::string_view folder = "sounds";

    Sound();
    void Describe(Fields& fields);

    const SoundRecipe& Recipe() const { return *recipe; }
    float Seconds() const;
    /// Null until they are ready: the first call starts making them on another thread.
    const Samples* ReadySamples();

private:
    std::shared_ptr<SoundRecipe> recipe;
    std::shared_future<Samples> samples;
};

}  // namespace duskline
