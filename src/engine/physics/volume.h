#pragma once

#include <optional>

#include "engine/math/math.h"

namespace duskline {

/// Where a moving volume first meets another.
struct VolumeContact {
    float distance = 0;  ///< Metres travelled.
    Vec3 point;          ///< On the surface of what was met.
    Vec3 normal;         ///< Of that surface.
};

/// A box grown by a radius, in world space. With no radius it is a box, with no extents a sphere, with one a capsule.
struct Volume {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
    float radius = 0;

    /// Radius of a sphere around `center` that holds all of it.
    float Reach() const;
    bool operator==(const Volume&) const = default;
    /// Half the size of the smallest axis-aligned box that holds it.
    Vec3 WorldHalfExtents() const;
    bool Overlaps(const Volume& other) const;
    /// Moves along the unit `direction` until it meets `target`. One that it overlaps from the start is not met.
    std::optional<VolumeContact> Sweep(const Vec3& direction, float maxDistance, const Volume& target) const;
};

}  // namespace duskline
