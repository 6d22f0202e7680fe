#pragma once

#include "engine/content/asset.h"
#include "engine/core/runtime.h"
#include "engine/render/property_set.h"

namespace duskline {

struct Material;

enum class RenderPreset { Low, Medium, High };

/// The sky, the light it gives, and linear fog.
struct Atmosphere {
    /// A material of the "sky" shader. With none, cameras show their background under a neutral ambient light.
    Asset<Material> sky;
    Color fogColor{0.6f, 0.65f, 0.75f};
    /// Metres from the camera.
    float fogStart = 1000;
    float fogEnd = 2000;
};

/// What holds for the whole picture: `Use<Graphics>()`. It needs no graphics device.
class Graphics final : public Service {
public:
    RenderPreset preset = RenderPreset::Low;
    /// How many point and spot lights may shine on one model, 0 to 4.
    int lampLimit = 2;
    /// Models are drawn coarse where one pixel covers more than this many metres, and far beyond `farPixel`; 0 keeps
    /// them whole.
    float coarsePixel = 0;
    float farPixel = 0;
    /// The most triangles of models that a view may show, kept to by drawing the farthest of them coarser; 0 for no
    /// limit.
    int triangleBudget = 0;
    Atmosphere atmosphere;
    /// Shader properties for every material that does not set them itself.
    PropertySet globals;
};

}  // namespace duskline
