#pragma once

#include <cstdint>

#include "engine/audio/synth/filters.h"

namespace duskline {

struct SoundLayer;

/// Renders one stroke of a layer with its pitch multiplied by `transposition`, held at full level for `holdSeconds`.
Samples RenderVoice(const SoundLayer& layer, float transposition, float holdSeconds, std::uint32_t seed);

}  // namespace duskline
