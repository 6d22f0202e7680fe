#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/shapes.h"

namespace duskline {

struct ModelRecipe;

using Palette = std::map<std::string, Color, std::less<>>;

/// A colour as a recipe writes it. One from the palette keeps its name, so that an including model can swap it.
struct Paint {
    std::string name;
    Color color{1, 1, 1, 1};
    float shade = 1;

    Color With(const Palette& swaps) const;
};

/// What a group hands down to its parts.
struct PartSurface {
    Paint color;
    std::optional<Paint> fade;
    float glow = 0;
    float shine = 0;
    float vary = 0;
    float facets = 0;
    std::optional<bool> smooth;
    /// One for the whole part, or one for each point of a limb. "A+B" is shared between two bones.
    std::vector<std::string> bones;
};

/// A shape, another model or a group, and everywhere it is put.
struct ModelPart {
    std::function<Shape(Detail)> shape;
    bool isRound = false;
    bool standsOnBase = false;
    float roughness = 0;

    std::shared_ptr<const ModelRecipe> included;
    std::map<std::string, Paint> swaps;

    std::vector<ModelPart> children;

    PartSurface surface;
    std::vector<Mat4> places;
    /// Any of x, y and z.
    std::string mirrors;
};

/// A model as docs/models.md describes it, checked but not yet built.
struct ModelRecipe {
    SourceLine source;
    Palette palette;
    ModelPart root;
    float crease = 0.45f;
    std::optional<float> ground;
};

/// The same recipe, swaps and detail always give the same mesh.
Mesh BuildMesh(const ModelRecipe& recipe, const Palette& swaps = {}, Detail detail = Detail::Full);

}  // namespace duskline
