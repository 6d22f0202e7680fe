#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace duskline {

class DrawList;
struct EffectLayer;

/// Where and when a particle was born. All else follows from its seed and its age, so only drawing works that out.
struct Particle {
    Vec3 origin;
    Quat rotation;
    float scale = 1;
    float age = 0;
    float life = 1;
    std::uint32_t seed = 0;
    std::size_t layer = 0;

    void Draw(const EffectLayer& recipe, Color tint, DrawList& list) const;
};

}  // namespace duskline
