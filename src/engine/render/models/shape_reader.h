#pragma once

#include "engine/content/fields.h"
#include "engine/render/models/model_recipe.h"

namespace duskline {

/// Reads the shape that a part names, if any, with that shape's options.
void ReadShape(const Node& node, Fields& fields, ModelPart& part);

}  // namespace duskline
