/*
 * Grows, moves and measures boxes along the axes, and tests them against the planes of a
 * projection.
 */
#include "engine/render/bounds.h"

namespace duskline {

Bounds Bounds::Around(Vec3 centre, float radius) {
    return {centre - radius, centre + radius};
}

void Bounds::Include(Vec3 point) {
    Include(Bounds{point, point});
}

// An empty box, with its ends swapped at the float limits, changes nothing here, and takes on the
// first thing included as it is.
void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 centre(matrix * Vec4(Centre(), 1));
    Vec3 half;
    // Absolute columns add up each axis's farthest reach: a 2 by 2 square turned by 45 degrees
    // gets halves of about 1.41.
    for (int i = 0; i < 3; ++i) half += glm::abs(Vec3(matrix[i])) * (Size()[i] / 2);
    return {centre - half, centre + half};
}

float Bounds::DistanceTo(Vec3 point) const {
    return Distance(point, glm::clamp(point, min, max));
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // The near plane must stay last, since TouchesOrPrecedes leaves it out by testing only the
    // first five.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] - rows[2], rows[3] + rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    return Inside(bounds, 6);
}

bool Frustum::TouchesOrPrecedes(const Bounds& bounds) const {
    return Inside(bounds, 5);
}

bool Frustum::Inside(const Bounds& bounds, int planeCount) const {
    return !bounds.IsEmpty() && std::all_of(planes.begin(), planes.begin() + planeCount, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the corner farthest along the normal; only the sign matters, so the planes need no
        // unit length.
        return Dot(normal, bounds.Centre()) + Dot(glm::abs(normal), bounds.Size()) / 2 + plane.w >= 0;
    });
}

}  // namespace duskline
