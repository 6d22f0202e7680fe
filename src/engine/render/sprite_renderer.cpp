/*
 * Draws a sprite as a flat fan of corners around its object's centre. Submit works out the filled
 * share, the two half axes and whether the list sees the sprite, then maps FilledOutline's corners
 * to positions and texture coordinates.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/scene/transform.h"
#include "engine/ui/sprite.h"

namespace duskline {
namespace {

/// The part of the square from -1 to 1 that a fill shows, as a fan.
std::vector<Vec2> FilledOutline(SpriteRenderer::Fill fill, float amount) {
    // An amount of 0.25 puts the edge at -0.5, a quarter of the way from -1 to 1.
    const float edge = 2 * amount - 1;
    if (fill == SpriteRenderer::Fill::Horizontal) return {{-1, -1}, {-1, 1}, {edge, 1}, {edge, -1}};
    if (fill == SpriteRenderer::Fill::Vertical) return {{-1, -1}, {-1, edge}, {1, edge}, {1, -1}};
    constexpr int eighths = 8;
    std::vector<Vec2> outline{{0, 0}};
    // Steps by eighths and ends exactly on the amount: 0.3 gives points at 0, 0.125, 0.25 and 0.3
    // of a turn.
    for (int i = 0; static_cast<float>(i - 1) < amount * eighths; ++i) {
        const float angle = 2 * pi * std::min(static_cast<float>(i) / eighths, amount);
        const Vec2 toward(std::sin(angle), std::cos(angle));
        // Dividing by the larger part moves the point from the circle to the square's border, so
        // an eighth of a turn lands on the corner (1, 1).
        outline.push_back(toward / std::max(std::abs(toward.x), std::abs(toward.y)));
    }
    return outline;
}

}  // namespace

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("sprite", sprite);
    fields.Optional("color", color);
    fields.Optional("size", size);
    fields.Optional("fill", fill);
    fields.Optional("facesCamera", facesCamera);
    fields.Optional("onTop", onTop);
}

void SpriteRenderer::Submit(DrawList& list) {
    const Vec4* stated = properties.Find("_FillAmount");
    const float amount = stated ? Clamp01(stated->x) : 1;
    // The negated comparison also turns away an amount that is not a number.
    if (!sprite || color.a <= 0 || !(amount > 0)) return;
    const Mat4& matrix = GetTransform()->Matrix();
    const Vec3 centre(matrix[3]), x(matrix[0]), y(matrix[1]);
    // A sprite that faces the camera takes the view's axes but keeps its object's scale. The half
    // is there because corners run from -1 to 1.
    const Vec3 right = (facesCamera ? list.viewRight * Length(x) : x) * (size.x / 2);
    const Vec3 up = (facesCamera ? list.viewUp * Length(y) : y) * (size.y / 2);
    // No corner is farther from the centre than the two half axes' lengths added together.
    if (!list.Sees(Bounds::Around(centre, Length(right) + Length(up)))) return;

    std::vector<FlatVertex> fan;
    for (const Vec2& corner : FilledOutline(fill, amount)) {
        // Corner (-1, 1) gets texture coordinate (0, 0) and (1, -1) gets (1, 1), so a partial fill
        // crops the picture instead of squeezing it.
        fan.push_back(
            {centre + right * corner.x + up * corner.y, Vec2(1 + corner.x, 1 - corner.y) * 0.5f, list.Ink(color)});
    }
    list.UseTexture(sprite->Texture(), onTop);
    list.AddFan(fan);
}

}  // namespace duskline
