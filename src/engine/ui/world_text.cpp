/*
 * Registers a text in the live list while it is enabled and works out, separately for a given
 * view, how it is turned before it is painted.
 */
#include "engine/ui/world_text.h"

#include "engine/render/live_list.h"
#include "engine/ui/ui_system.h"

namespace duskline {

REGISTER_COMPONENT(WorldText);

WorldText::WorldText() {
    style.size = 0.3f;
    style.outline = 0.08f;
}

void WorldText::Describe(Fields& fields) {
    DescribeText(fields);
    fields.Optional("color", color);
    fields.Optional("facesCamera", facesCamera);
    fields.Optional("onTop", onTop);
}

void WorldText::OnEnable() {
    Use<UiSystem>();
    LiveList<WorldText>::Add(this);
}

void WorldText::OnDisable() {
    LiveList<WorldText>::Remove(this);
}

Mat4 WorldText::MatrixFor(const View& view) const {
    const Transform& transform = *GetTransform();
    if (facesCamera) return Compose(transform.Position(), view.rotation, transform.WorldScale());
    const Vec3 sight = view.orthographic ? view.Forward() : transform.Position() - view.position;
    Mat4 matrix = transform.Matrix();
    // The cross product is the text's facing. At the origin, unrotated, it is (0, 0, 1); from z =
    // 5 sight is (0, 0, -5), the dot product is -5, and x flips so the text isn't mirrored.
    if (Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), sight) < 0) matrix[0] = -matrix[0];
    return matrix;
}

void WorldText::Paint(UiPainter& painter) const {
    PaintText(painter, {}, Vec2(std::numeric_limits<float>::infinity()), color);
}

}  // namespace duskline
