#pragma once

#include "engine/audio/synth/filters.h"

namespace duskline {

struct SoundRecipe;

/// Renders a recipe: always the same samples, never clipping. A one-off starts and ends in silence; a loop's end runs
/// on into its beginning. Safe on any thread.
Samples Synthesise(const SoundRecipe& recipe);

}  // namespace duskline
