/*
 * Repeats a ring pulse through two methods that schedule each other: Show resets the rings and
 * plans Pulse, which starts the tweens and plans Show. The pending call is kept in loopingTween,
 * so killing it ends the cycle.
 */
#include "core/map/indicator.h"

#include "engine/ui/ui_image.h"

namespace duskline {
namespace {

constexpr float secondsBetweenPulses = 0.5f;

}  // namespace

REGISTER_COMPONENT(Indicator);

void Indicator::Describe(Fields& fields) {
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("startScale", startScale);
    fields.Optional("endScale", endScale);
    fields.Required("images", images);
}

void Indicator::Show() {
    SetRings(startScale, 1);
    loopingTween = Tweens().DelayedCall(0.1f, [this] { Pulse(); }).Unscaled();
}

void Indicator::Hide() {
    SetRings(0, 0);
}

void Indicator::SetRings(float scale, float alpha) {
    // Both the pending call and the ring tweens must stop first, or they would overwrite the
    // values set below.
    loopingTween.Kill();
    KillTweens(this);
    for (const Ref<UiImage>& ring : images) {
        ring->GetTransform()->SetLocalScale(scale);
        ring->SetAlpha(alpha);
    }
}

void Indicator::Pulse() {
    float wait = 0;
    for (const Ref<UiImage>& ring : images) {
        Tweens().Scale(ring, endScale, duration).Delay(wait).Tag(this);
        Tweens().Fade(ring, 0, duration).Delay(wait).Tag(this);
        // With the default delay, rings start at 0, 0.3 and 0.6 seconds.
        wait += delay;
    }
    loopingTween = Tweens().DelayedCall(duration + secondsBetweenPulses, [this] { Show(); }).Unscaled();
}

}  // namespace duskline
