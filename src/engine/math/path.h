#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace duskline {

/// A line through space that is sampled by distance along it. Distances beyond its ends are clamped.
class Path {
public:
    Path() = default;
    /// Straight from point to point.
    static Path Straight(std::span<const Vec3> points);
    /// A Catmull-Rom curve through the points, with that many pieces between each two.
    static Path CatmullRom(std::span<const Vec3> points, int resolution = 10);
    /// Cubic Bezier segments through the points, with control points placed to keep the curve smooth.
    static Path Bezier(std::span<const Vec3> points, float controlLength = 0.3f);

    float TotalLength() const { return distances.empty() ? 0 : distances.back(); }
    Vec3 PointAt(float distance) const;
    /// Of unit length; zero on a path with no length.
    Vec3 DirectionAt(float distance) const;
    Quat RotationAt(float distance, Vec3 up = axis::up) const { return LookRotation(DirectionAt(distance), up); }
    /// How far along the path it comes closest to the point.
    float ClosestDistance(Vec3 point) const;

private:
    void Add(Vec3 point);
    std::size_t PieceAt(float distance) const;

    std::vector<Vec3> points;
    std::vector<float> distances;
};

}  // namespace duskline
