#pragma once

#include <map>
#include <string>

#include "engine/animation/spline.h"
#include "engine/content/fields.h"

namespace duskline {

/// How the feet of a looping clip step, so that a planted foot stays where it is while the body travels on.
struct Gait {
    /// The phase at which each foot lands.
    std::map<std::string, float> feet;
    /// The share of the cycle that a foot is on the ground.
    float planted = 0.6f;
    /// Metres that a swinging foot rises.
    float lift = 0.1f;
    /// Degrees that the heel comes up as the foot leaves.
    float roll = 0;

    struct Step {
        Spline::Keys position;
        Spline::Keys rotation;
    };

    void Describe(Fields& fields);
    /// One foot's cycle, as offsets from where it stands.
    Step StepOf(float landsAt, Vec3 travel) const;

private:
    Vec3 Stride(float sinceLanding, Vec3 travel) const;
};

}  // namespace duskline
