#pragma once

#include "engine/navigation/navigation_mesh.h"
#include "engine/render/renderer.h"

namespace duskline {

/// Draws, see-through and unlit, the ground that agents may walk on, as the navigation mesh has it now. Its own
/// place does not matter. It follows the mesh as tiles are built, and costs nothing while disabled.
class WalkableSurfaceRenderer final : public Renderer {
public:
    void Submit(DrawList& list) override;

    /// The triangles it draws.
    const NavigationSurface& Surface();

    Color color{0.1f, 0.85f, 1, 0.45f};
    /// How high above the ground it is drawn, in metres, so that the ground does not cover it.
    float lift = 0.04f;

private:
    void Describe(Fields& fields) override;

    NavigationSurface surface;
    /// The count of tiles built when `surface` was taken; -1 before that.
    int builtTiles = -1;
};

}  // namespace duskline
