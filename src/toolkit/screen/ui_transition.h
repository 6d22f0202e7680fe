#pragma once

#include "engine/engine.h"

namespace duskline {

struct Material;

/// A circular wipe that closes on the middle of the screen, and opens from it.
class UITransition final : public Component {
public:
    void FadeIn(float duration, float delay = 0, Callback<> onComplete = {});
    void FadeOut(float duration, float delay = 0, Callback<> onComplete = {});
    /// Tells the shader the screen's shape, in lowest terms.
    void CalculateAspectRatio(int width, int height);

private:
    void Describe(Fields& fields) override;
    Tween Sweep(float from, float to, float duration, float delay);

    Ref<SceneObject> holder;
    Asset<Material> transitionMaterial;
    Tween sweep;
};

}  // namespace duskline
