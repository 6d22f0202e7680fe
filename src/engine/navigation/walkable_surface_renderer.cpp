/*
 * Draws the navigation mesh's surface as flat triangles, all in one ink. Submit gets the triangles
 * from Surface, which keeps a copy and takes a new one when the world's count of built tiles has
 * changed. That count serves as a version number, so a frame without a build copies nothing.
 */
#include "engine/navigation/walkable_surface_renderer.h"

#include "engine/navigation/navigation_world.h"
#include "engine/render/drawing/draw_list.h"

namespace duskline {

REGISTER_COMPONENT(WalkableSurfaceRenderer);

void WalkableSurfaceRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("color", color);
    fields.Optional("lift", lift);
}

const NavigationSurface& WalkableSurfaceRenderer::Surface() {
    const NavigationWorld& navigation = Use<NavigationWorld>();
    if (navigation.BuiltTiles() != builtTiles) {
        surface = navigation.Surface();
        builtTiles = navigation.BuiltTiles();
    }
    return surface;
}

void WalkableSurfaceRenderer::Submit(DrawList& list) {
    const std::vector<Vec3>& vertices = Surface().vertices;
    const FlatInk ink = list.Ink(color);
    // The middle of a filled cell of the particle shapes, for an even colour.
    const Vec2 filled = ShapeArea(ParticleShape::Square).Centre();
    const Vec3 up = axis::up * lift;
    // Three vertices in a row make one triangle; the bound leaves out an incomplete last group,
    // and an empty mesh draws nothing.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        list.AddFan(std::array<FlatVertex, 3>{{{vertices[i] + up, filled, ink},
                                               {vertices[i + 1] + up, filled, ink},
                                               {vertices[i + 2] + up, filled, ink}}});
    }
}

}  // namespace duskline
