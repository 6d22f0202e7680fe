/*
 * Holds the cloud texture and the screen rectangle for the painter's whole life, so that painting
 * a sky creates neither anew.
 */
#pragma once

#include <memory>

#include "engine/render/drawing/lighting.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/gpu_texture.h"

namespace duskline {

struct Material;

/// Fills what no model has covered.
class SkyPainter {
public:
    SkyPainter();

    void Paint(const Material& sky, View view, const Lighting& lighting) const;

private:
    std::unique_ptr<GpuTexture> clouds;
    GpuMesh screen;
};

}  // namespace duskline
