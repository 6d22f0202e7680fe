#pragma once

#include <optional>

#include "engine/math/math.h"

namespace duskline {

/// The ground that agents walk on: the flat tops of solid box colliders on the layers that "settings/physics.yaml"
/// lists as scenery, less a margin of 0.25 m round edges, walls and obstacles. Steps may be 0.4 m high, slopes 45
/// degrees.
class Navigation {
public:
    /// The closest walkable point within `radius` metres.
    static std::optional<Vec3> NearestPoint(Vec3 point, float radius);
    /// Whether an agent at one point can walk to within `tolerance` metres of the other.
    static bool CanWalk(Vec3 from, Vec3 to, float tolerance);
};

}  // namespace duskline
