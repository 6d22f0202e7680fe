/*
 * Polls the touch each frame and raises press, drag and release events, with isPointerDown as the
 * state between them.
 */
#include "combat/hud/input_manager.h"

#include "engine/platform/input.h"
#include "engine/ui/ui_system.h"

namespace duskline {
namespace {

Vec2 FingerInViewport() {
    return Input::TouchPosition() / Screen::Size();
}

}  // namespace

REGISTER_COMPONENT(InputManager);

void InputManager::Describe(Fields& fields) {
    fields.Required("minMaxSensitivity", minMaxSensitivity);
}

void InputManager::OnUpdate() {
    if (!HasInput) return;
    if (Input::TouchBegan()) {
        // A touch refused here leaves isPointerDown false, so its later frames do not drag, even
        // once it slides off the interface.
        if (!Use<UiSystem>().IsOverUi(Input::TouchPosition())) ForcePointerDown();
    } else if (!Input::IsTouching()) {
        ForcePointerUp();
    } else if (isPointerDown) {
        Drag();
    }
}

void InputManager::ToggleInput(bool state) {
    if (!state) ForcePointerUp();
    HasInput = state;
}

void InputManager::SetSensitivity(float percentage) {
    sensitivity = Lerp(minMaxSensitivity.x, minMaxSensitivity.y, percentage);
}

void InputManager::ForcePointerDown() {
    isPointerDown = true;
    // The first drag is measured from here, not from where the last touch ended.
    previousPos = FingerInViewport();
    OnPointerDownEvent.Raise();
}

void InputManager::ForcePointerUp() {
    // Raises nothing when no press is held, so it can be called on every idle frame.
    if (std::exchange(isPointerDown, false)) OnPointerUpEvent.Raise();
}

void InputManager::Drag() {
    const Vec2 currentPos = FingerInViewport();
    OnDragEvent.Raise((currentPos - std::exchange(previousPos, currentPos)) * DegreesPerScreen());
}

}  // namespace duskline
