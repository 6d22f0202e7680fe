#pragma once

#include "engine/content/codec.h"
#include "engine/render/models/model_recipe.h"

namespace duskline {

/// Reads a model file. A part with a fault is reported and built as well as it can be.
ModelRecipe ReadRecipe(const Node& file, ReadContext& context);

/// Reads six or eight hex digits, with or without a leading '#'.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace duskline
