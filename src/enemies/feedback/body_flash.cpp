/*
 * Lights a model by writing a colour into one property of its renderer, then tweens that property
 * back to black. The renderer is the one given in the fields or, failing that, the one on the same
 * object. PunchOnHit is separate: its caller owns the tween, and must pass the same one each time
 * for the restart to work.
 */
#include "enemies/feedback/body_flash.h"

#include "engine/render/mesh_renderer.h"

namespace duskline {
namespace {

constexpr float holdSeconds = 0.02f;
constexpr Color unlit{0, 0, 0, 1};
constexpr float hitPunch = -0.035f;
constexpr float hitPunchSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(BodyFlash);

void BodyFlash::Describe(Fields& fields) {
    fields.Optional("colorID", colorID);
    fields.Optional("meshRenderer", meshRenderer);
}

void BodyFlash::OnLoaded() {
    if (!meshRenderer) meshRenderer = Get<MeshRenderer>();
    if (!meshRenderer) ReportFault("a BodyFlash needs a model on its object, or a meshRenderer");
}

void BodyFlash::Flash(Color color, float duration, bool forceUpdateTween) {
    SetColor(color);
    if (flashTween.IsActive() && !forceUpdateTween) return flashTween.Restart();
    flashTween.Kill();
    const auto fade = [this, color](float share) { SetColor(Mix(color, unlit, Clamp01(share))); };
    // The full colour stands for 0.02 s before the fade begins.
    flashTween = Tweens().Value(0, 1, duration, fade).Delay(holdSeconds).WithEase(Ease::InExpo).KeepAlive();
}

void BodyFlash::SetColor(Color color) {
    meshRenderer->properties.SetColor(colorID, color);
}

void PunchOnHit(Component& body, Tween& reused) {
    if (reused.IsActive()) return reused.Restart();
    reused = body.Tweens().PunchScale(&body, hitPunch, hitPunchSeconds).KeepAlive();
}

}  // namespace duskline
