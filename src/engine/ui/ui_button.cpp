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
    const Event<> listeners = OnClick;
    for (const BoundCall& call : boundCalls) call();
    listeners.Raise();
}

float UiButton::PressScale() const {
    const float settled = Clamp01((Time::RealNow() - heldChangeTime) / dipSeconds);
    if (settled == 1) return held ? pressedScale : 1;
    return Lerp(1, pressedScale, held ? settled : 1 - settled);
}

void UiButton::OnDisable() {
    held = false;
}

void UiButton::OnPointerClick(const Pointer&) {
    Click();
}

void UiButton::SetHeld(bool value) {
    held = value;
    heldChangeTime = Time::RealNow();
}

}  // namespace duskline
