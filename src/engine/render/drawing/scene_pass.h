#pragma once

#include <memory>
#include <span>

#include "engine/render/drawing/flat_painter.h"
#include "engine/render/drawing/noise_textures.h"
#include "engine/render/drawing/scenery_batch.h"
#include "engine/render/drawing/shadow_map.h"
#include "engine/render/drawing/sky_painter.h"

namespace duskline {

class Camera;
class DrawLayer;
class OpaqueCopy;

/// Draws what a camera sees into the bound target, and keeps on the graphics device what that takes.
class ScenePass {
public:
    /// `size` is the target's. `opaque`, when given, takes what the solids and the sky left, before the rest is drawn.
    void Draw(const Camera& camera, Vec2 size, std::span<const Ref<DrawLayer>> layers,
              const OpaqueCopy* opaque = nullptr);
    void DrawAlone(std::span<Renderer* const> renderers, const View& view, float opacity);

private:
    void Collect(DrawList& list, LayerMask shown);
    const ShadowMap* UpdateShadows(const DrawList& list, const Lighting& lighting);

    SceneryBatch scenery;
    std::unique_ptr<ShadowMap> shadows;
    std::unique_ptr<GpuTexture> grain = GrainTexture();
    SkyPainter sky;
    FlatPainter flats;
};

}  // namespace duskline
