#pragma once

#include "engine/math/math.h"

namespace duskline {

/// A point of view, and how it is projected onto a picture.
struct View {
    Vec3 position;
    Quat rotation;
    /// Of the picture, in pixels.
    Vec2 size{1};
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic view shows.
    float orthographicSize = 5;
    float nearDistance = 0.1f;
    float farDistance = 400;

    /// Shows the world's x and y as the pixels of a picture of that size.
    static View OfPixels(Vec2 size);

    Vec3 Forward() const { return rotation * axis::forward; }
    /// Half the width and height of what is seen at that distance.
    Vec2 HalfExtent(float distance) const;
    /// World to clip space.
    Mat4 Matrix() const;
};

}  // namespace duskline
