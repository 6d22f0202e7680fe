#pragma once

#include <memory>
#include <string>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/lighting.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/graphics.h"

namespace duskline {

/// The sun's shadows in front of a camera. On Low only still scenery casts them, so the map is kept from frame to frame
/// until the camera has moved some way.
class ShadowMap {
public:
    explicit ShadowMap(RenderPreset preset);

    /// `scenery` changes whenever the still scenery does. The bound target is kept.
    void Update(const View& view, const Lighting& lighting, std::span<const MeshDraw> draws, std::size_t scenery);
    /// For a program compiled with Defines.
    void ApplyTo(const GpuProgram& program) const;
    const char* Defines() const;
    /// Whether anything within the box can be in shadow.
    bool Covers(const Bounds& bounds) const { return Frustum(matrix).Touches(bounds); }

    const RenderPreset preset;

private:
    void Aim(Vec3 toward, const Lighting& lighting);
    void DrawCasters(std::span<const MeshDraw> draws) const;

    GpuTexture texture;
    RenderTarget target;
    Mat4 matrix;
    Vec3 centre;
    Vec3 toSun;
    float radius = 0;
    std::size_t drawnScenery = 0;
};

}  // namespace duskline
