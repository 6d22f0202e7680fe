/*
 * Builds the matrix from world to clip space for perspective and orthographic views, with
 * HalfExtent giving the scale of x and y for both.
 */
#include "engine/render/view.h"

namespace duskline {

// A size of 800 by 600 gives half extents of 400 and 300 around (400, 300), so the world's origin
// falls on a corner of the picture.
View View::OfPixels(Vec2 size) {
    constexpr float depth = 10000;
    return {.position = Vec3(size * 0.5f, -depth),
            .size = size,
            .orthographic = true,
            .orthographicSize = size.y / 2,
            .nearDistance = 0,
            .farDistance = 2 * depth};
}

Vec2 View::HalfExtent(float distance) const {
    const float height =
        orthographic ? orthographicSize : distance * std::tan(Radians(std::clamp(fieldOfView, 1.0f, 179.0f)) / 2);
    return {height * std::max(size.x, 1.0f) / std::max(size.y, 1.0f), height};
}

Mat4 View::Matrix() const {
    const Vec2 half = HalfExtent(1);
    const float depth = farDistance - nearDistance;
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    // With the offset below, the near distance maps to -1 and the far one to 1 after the division
    // by w.
    projection[2][2] = (orthographic ? 2 : farDistance + nearDistance) / depth;
    projection[3][2] = -(orthographic ? farDistance + nearDistance : 2 * farDistance * nearDistance) / depth;
    // Perspective copies depth into w; orthographic keeps w at 1.
    projection[orthographic ? 3 : 2][3] = 1;
    return projection * Compose(Inverse(rotation) * -position, Inverse(rotation), Vec3(1));
}

}  // namespace duskline
