#pragma once

#include <array>
#include <limits>

#include "engine/math/math.h"

namespace duskline {

/// A box along the axes. It starts empty.
struct Bounds {
    static constexpr float far = std::numeric_limits<float>::max();
    Vec3 min{far, far, far};
    Vec3 max{-far, -far, -far};

    static Bounds Around(Vec3 centre, float radius);

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one once it has been through the matrix.
    Bounds Transformed(const Mat4& matrix) const;
    /// 0 inside.
    float DistanceTo(Vec3 point) const;
};

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only when the box is surely out of sight.
    bool Touches(const Bounds& bounds) const;
    /// The same, with no near plane: what stands before a light's view still casts a shadow into it.
    bool TouchesOrPrecedes(const Bounds& bounds) const;

private:
    bool Inside(const Bounds& bounds, int planeCount) const;

    std::array<Vec4, 6> planes;
};

}  // namespace duskline
