/*
 * Plays a button's log event, sound and squeeze, each behind its own switch. A press and the
 * registered action both end in OnButtonClick, so the two ways in give the same feedback.
 */
#include "toolkit/widgets/button_helper.h"

#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {

REGISTER_COMPONENT(ButtonHelper);

void ButtonHelper::Describe(Fields& fields) {
    fields.Optional("pointerEvent", pointerEvent);
    fields.Optional("logActive", logActive);
    fields.Optional("logEvent", logEvent);
    fields.Optional("soundActive", soundActive);
    fields.Optional("audioID", audioID);
    fields.Optional("effectActive", effectActive);
    fields.Optional("scale", scale);
    fields.Action("OnButtonClick", this, &ButtonHelper::OnButtonClick);
}

void ButtonHelper::OnPointerDown(const Pointer&) {
    if (pointerEvent) OnButtonClick();
}

void ButtonHelper::OnButtonClick() {
    constexpr float squeezeSeconds = 0.1f;
    if (logActive) StudioHelper::LogEvent("button", logEvent);
    if (soundActive) PlaySound(audioID);
    if (!effectActive) return;
    // Drops a squeeze still running along with its pending return, so that a quick second press
    // does not have two tweens pulling at one scale.
    KillTweens(GetTransform());
    // The return goes to a scale of 1, not to the scale found before the press.
    Tweens().Scale(this, scale, squeezeSeconds).OnComplete([this] { Tweens().Scale(this, 1, squeezeSeconds); });
}

}  // namespace duskline
