#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/render/drawing/particle_shape.h"

namespace duskline {

/// One kind of particle in an effect; docs/rendering.md explains the fields. A Vec2 is a range to draw from.
struct EffectLayer {
    enum class Facing { Camera, Upright, Motion, Ground, Forward };

    void Describe(Fields& fields);

    ParticleShape shape = ParticleShape::Glow;
    Facing facing = Facing::Camera;
    int burst = 0;
    float rate = 0;
    float delay = 0;
    Vec2 life{1};

    Vec3 at;
    Vec3 area;
    float radius = 0;
    bool attached = false;

    Vec3 direction = axis::forward;
    bool up = false;
    float spread = 0;
    bool rim = false;
    Vec2 speed;
    float gravity = 0;
    float drag = 0;
    Vec3 wind;

    Vec2 size{0.2f};
    float stretch = 1;
    std::vector<float> grow;
    Vec2 spin;
    std::vector<Color> colors;
    std::vector<Color> pick;
    float glow = 0;
};

/// A particle recipe, in "effects/NAME.yaml".
struct Effect {
    static constexpr std::string_view folder = "effects";
    void Describe(Fields& fields);

    /// Seconds for which layers with a rate emit; in a loop, also the time from one burst to the next.
    float duration = 1;
    bool loop = false;
    std::vector<EffectLayer> layers;
};

}  // namespace duskline
