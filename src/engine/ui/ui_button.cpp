/*
 * Runs a button's clicks, its dip while held, and the record of how long it has been in view.
 * Pointer events set the held state and its time, from which PressScale works out the dip whenever
 * asked, so nothing is updated per frame.
 */
#include "engine/ui/ui_button.h"

#include "engine/core/game_time.h"

namespace duskline {
namespace {

constexpr float dipSeconds = 0.07f;

}  // namespace

REGISTER_COMPONENT(UiButton);

void UiButton::Describe(Fields& fields) {
    fields.Optional("onClick", boundCalls);
    fields.Optional("interactable", interactable);
    fields.Optional("greyWhenOff", greyWhenOff);
    fields.Optional("pressedScale", pressedScale);
    fields.Optional("reach", reach);
    fields.Action("Click", this, &UiButton::Click);
}

void UiButton::Click() {
    // Copied before any call, so that a bound call that changes OnClick does not alter who hears
    // this click.
    const Event<> listeners = OnClick;
    for (const BoundCall& call : boundCalls) call();
    listeners.Raise();
}

float UiButton::PressScale() const {
    // With a pressedScale of 0.9, a button held for 0.035 seconds is halfway, at 0.95.
    const float settled = Clamp01((Time::RealNow() - heldChangeTime) / dipSeconds);
    if (settled == 1) return held ? pressedScale : 1;
    return Lerp(1, pressedScale, held ? settled : 1 - settled);
}

void UiButton::OnDisable() {
    held = false;
    shownSince.reset();
}

bool UiButton::HasShownFor(float seconds) const {
    if (!shownSince) return false;
    return DeviceClock::Now() - *shownSince >= std::chrono::milliseconds(std::lround(seconds * 1000));
}

void UiButton::NoteShown(bool shown) {
    if (!shown) return shownSince.reset();
    // A clock moved back must not hold a button off for as long.
    const DateTime now = DeviceClock::Now();
    // Repeated reports keep the first moment, so the time in view adds up across layouts.
    if (!shownSince || *shownSince > now) shownSince = now;
}

void UiButton::OnPointerClick(const Pointer&) {
    Click();
}

void UiButton::SetHeld(bool value) {
    held = value;
    heldChangeTime = Time::RealNow();
}

}  // namespace duskline
