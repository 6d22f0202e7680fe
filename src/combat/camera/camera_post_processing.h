#pragma once

#include "engine/engine.h"

namespace duskline {

class ColorGrade;

/// Two effects on the colours of the whole picture.
class CameraPostProcessing final : public Component {
public:
    /// From 0, grey, to 1, as designed.
    void SetSaturation(float percentage);
    /// A hard, bright flash that settles in half a second.
    void KillEffect();

private:
    void Describe(Fields& fields) override;

    bool UsePostProcessing = true;
    Ref<ColorGrade> colorAdjustments;
    float baseContrast = 0;
    float baseSaturation = 0;
    Tween killEffectTween;
};

}  // namespace duskline
