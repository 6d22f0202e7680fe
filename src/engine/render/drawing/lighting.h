#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/view.h"

namespace duskline {

class GpuProgram;
class GpuTexture;
class Light;

/// The light, air and colour adjustments of one picture.
struct Lighting {
    /// From the live lights, the atmosphere and the colour grade.
    static Lighting OfScene();
    /// An even light from the viewer's upper left, with no fog.
    static Lighting Studio(const View& view);

    /// Sets all that "view.glsl" declares, and the ambient light.
    void ApplyTo(const GpuProgram& program, const View& view) const;

    Vec3 toSun = axis::up;
    /// Linear.
    Vec3 sunColor{0.95f, 0.88f, 0.78f};
    /// 0 for no shadows.
    float shadowDistance = 0;
    Vec3 ambientSky{0.68f, 0.71f, 0.8f};
    Vec3 ambientGround{0.48f, 0.46f, 0.5f};
    Vec3 rimColor{0.7f, 0.8f, 0.95f};
    Vec3 fogColor;
    float fogStart = 1e6f;
    float fogEnd = 2e6f;
    /// Exposure, contrast and saturation, as factors.
    Vec3 grade{1};
    std::vector<const Light*> lamps;
    /// Laid over still scenery, when set.
    const GpuTexture* grain = nullptr;
    /// Whether figures take the light probes' light, as in a level, and not a studio's.
    bool fromProbes = false;
};

/// A light's colour times its intensity, in linear terms.
Vec3 Radiance(const Light& light);

}  // namespace duskline
