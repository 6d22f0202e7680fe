#pragma once

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/lighting.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/gpu_texture.h"

namespace duskline {

/// Draws a list's particles, ribbons and sprites back to front, in as few calls as their textures allow.
class FlatPainter {
public:
    FlatPainter();

    void Paint(DrawList& list, const Lighting& lighting, DepthMode depth);

private:
    GpuTexture shapes;
    GpuMesh mesh;
};

}  // namespace duskline
