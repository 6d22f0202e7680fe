#pragma once

#include <initializer_list>
#include <optional>

#include "engine/math/math.h"

namespace duskline {

class Transform;

Rect BoxAround(std::initializer_list<Vec2> points);
/// Has a side of 0 or less when the two do not meet.
Rect Intersection(const Rect& a, const Rect& b);
inline bool IsEmpty(const Rect& area) {
    return !(area.size.x > 0 && area.size.y > 0);
}

/// How the x and y of some object's space lie on a picture.
struct Projection {
    Projection(const Mat4& toClip, Vec2 pictureSize) : toClip(toClip), pictureSize(pictureSize) {}
    /// On the screen, through the canvas that the transform is on.
    explicit Projection(const Transform& transform);

    Vec4 ToClip(Vec2 local) const { return toClip[0] * local.x + toClip[1] * local.y + toClip[3]; }
    Vec2 ToPixels(Vec2 local) const;
    /// Nothing when the plane is seen edge on, or is at scale 0.
    std::optional<Vec2> ToLocal(Vec2 pixels) const;
    Rect BoxOf(const Rect& local) const;
    /// Pixels per unit at the origin, along the longer axis.
    float Scale() const;
    /// The line whose dot product with (x, y, 1) is positive where that pixel coordinate is above `pixel`.
    Vec3 LineAt(int coordinate, float pixel) const;

    Mat4 toClip;
    Vec2 pictureSize;
};

}  // namespace duskline
