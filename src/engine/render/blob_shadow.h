#pragma once

#include "engine/render/renderer.h"

namespace duskline {

/// A soft patch of shade, level, at its object. It stands in for the shadows that moving things do not cast on Low,
/// and is fainter on the other presets.
class BlobShadow final : public Renderer {
public:
    void Submit(DrawList& list) override;

private:
    void Describe(Fields& fields) override;

    float radius = 0.55f;
    float opacity = 0.55f;
    /// When set, the patch lies at the object's height but under this one, such as a ragdoll's hips.
    Ref<Transform> follow;
};

}  // namespace duskline
