#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace duskline {

/// Shines along its object's forward axis. The directional light enabled last is the sun, and casts the shadows;
/// point and spot lights are lamps, and cast none.
class Light final : public Component {
public:
    enum class Kind { Directional, Point, Spot };

    Kind kind = Kind::Directional;
    Color color;
    float intensity = 1;
    /// Metres, for a lamp.
    float range = 8;
    /// The whole cone of a spot light, in degrees.
    float angle = 50;
    /// What a lamp shines on.
    LayerMask layers = LayerMask::All();
    bool shadows = true;
    /// How many metres ahead of the camera the sun casts shadows; fewer make them sharper.
    float shadowDistance = 45;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace duskline
