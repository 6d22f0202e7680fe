#pragma once

#include <array>

#include "engine/content/fields.h"
#include "engine/scene/layers.h"

namespace duskline {

/// "settings/physics.yaml".
struct PhysicsSettings {
    static constexpr std::string_view folder = "settings";

    void Describe(Fields& fields);
    /// The layers that meet that one: their triggers touch, and their bodies collide.
    LayerMask Meeting(Layer layer) const { return matrix[layer.index]; }

    /// The layers whose solid colliders agents walk on and round.
    LayerMask scenery;

private:
    std::array<LayerMask, 32> matrix;
};

}  // namespace duskline
