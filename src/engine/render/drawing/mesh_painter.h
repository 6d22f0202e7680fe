#pragma once

#include "engine/content/asset.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/lighting.h"

namespace duskline {

class ShadowMap;

/// Draws models into the bound target, for one view.
class MeshPainter {
public:
    /// `shadows` may be null.
    MeshPainter(const View& view, const Lighting& lighting, const ShadowMap* shadows, float opacity = 1);

    void Paint(const MeshDraw& draw) const;
    void PaintOutline(const MeshDraw& draw, Color color, float pixels) const;

private:
    /// Three vectors for each of the lamps that matter most to it.
    std::vector<Vec4> LampsOn(const MeshDraw& draw) const;

    const View& view;
    const Lighting& lighting;
    const ShadowMap* shadows;
    float opacity;
    Asset<Material> usualMaterial;
};

}  // namespace duskline
