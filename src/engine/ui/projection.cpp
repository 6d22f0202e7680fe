/*
 * Maps between an object's own plane and the pixels of a picture, in homogeneous coordinates so
 * that perspective works too. LineAt is the way back from pixels, and ToLocal finds a point by
 * crossing two of its lines.
 */
#include "engine/ui/projection.h"

#include "engine/core/runtime.h"
#include "engine/ui/ui_canvas.h"

namespace duskline {
namespace {

View ViewOf(const Transform& transform) {
    const Ref<UiCanvas> canvas = transform.GetInParents<UiCanvas>();
    return canvas ? canvas->GetView() : View::OfPixels(Screen::Size());
}

}  // namespace

Rect BoxAround(std::initializer_list<Vec2> points) {
    Vec2 min = *points.begin(), max = min;
    for (Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::min(a.Max(), b.Max()) - min};
}

Projection::Projection(const Transform& transform)
    : Projection(ViewOf(transform).Matrix() * transform.Matrix(), Screen::Size()) {}

Vec2 Projection::ToPixels(Vec2 local) const {
    const Vec4 clip = ToClip(local);
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * pictureSize;
}

std::optional<Vec2> Projection::ToLocal(Vec2 pixels) const {
    // The cross product of two lines is the point where they meet, times z; a z of 0 means that
    // they are parallel.
    const Vec3 crossing = Cross(LineAt(0, pixels.x), LineAt(1, pixels.y));
    if (!std::isnormal(crossing.z)) return std::nullopt;
    return Vec2(crossing) / crossing.z;
}

Rect Projection::BoxOf(const Rect& local) const {
    const Vec2 min = local.min, max = local.Max();
    // All four corners count, since a turned rectangle may have its extremes at any of them.
    return BoxAround({ToPixels(min), ToPixels({min.x, max.y}), ToPixels(max), ToPixels({max.x, min.y})});
}

float Projection::Scale() const {
    const Vec2 half = pictureSize * 0.5f / toClip[3].w;
    return std::max(Length(Vec2(toClip[0]) * half), Length(Vec2(toClip[1]) * half));
}

Vec3 Projection::LineAt(int coordinate, float pixel) const {
    // In a picture 200 pixels wide, pixel 50 is at -0.5. Multiplying x / w > clip by w gives a
    // line that is linear in the local point, and whose sign holds where w is positive. Column 2
    // drops out because z is 0.
    const float clip = pixel / pictureSize[coordinate] * 2 - 1;
    const auto term = [&](int column) { return toClip[column][coordinate] - clip * toClip[column].w; };
    return {term(0), term(1), term(3)};
}

}  // namespace duskline
