#pragma once

#include "engine/engine.h"

namespace duskline {

class MeshRenderer;

/// Makes the model on its object glow for a moment.
class BodyFlash final : public Component {
public:
    /// Unless forced, a later flash fades from the colour and over the time of the first.
    void Flash(Color color, float duration, bool forceUpdateTween = false);

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void SetColor(Color color);

    std::string colorID = "_EmissionColor";
    Ref<MeshRenderer> meshRenderer;
    Tween flashTween;
};

/// Squeezes a body that was hit. Later hits restart the same tween, so that they never add up.
void PunchOnHit(Component& body, Tween& reused);

}  // namespace duskline
