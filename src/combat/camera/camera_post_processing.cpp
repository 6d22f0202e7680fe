/*
 * Drives the picture's colour grade, and leaves it untouched while UsePostProcessing is off.
 */
#include "combat/camera/camera_post_processing.h"

#include "engine/render/color_grade.h"

namespace duskline {

REGISTER_COMPONENT(CameraPostProcessing);

void CameraPostProcessing::Describe(Fields& fields) {
    fields.Optional("UsePostProcessing", UsePostProcessing);
    fields.Required("colorAdjustments", colorAdjustments);
    fields.Optional("baseContrast", baseContrast);
    fields.Optional("baseSaturation", baseSaturation);
}

void CameraPostProcessing::SetSaturation(float percentage) {
    // With a base of 20, a percentage of 0.5 gives -40, halfway up from -100.
    if (UsePostProcessing) colorAdjustments->saturation = Lerp(-100, baseSaturation, percentage);
}

void CameraPostProcessing::KillEffect() {
    if (!UsePostProcessing) return;
    killEffectTween.Kill();
    // A strength of 0.5 adds 15 to the base contrast and sets the exposure to 1; the last step, at
    // 0, leaves the base contrast and no exposure.
    killEffectTween = Tweens().Value(1, 0, 0.5f, [this](float strength) {
        colorAdjustments->contrast = baseContrast + 30 * strength;
        colorAdjustments->exposure = 2 * strength;
    });
}

}  // namespace duskline
