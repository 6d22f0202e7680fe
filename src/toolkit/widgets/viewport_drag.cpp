/*
 * Tracks one press and reports how far it moves between drag calls. A press sets isPointerDown,
 * which drags need, and Release clears it, whether the finger lifts or input is switched off.
 */
#include "toolkit/widgets/viewport_drag.h"

namespace duskline {

REGISTER_COMPONENT(ViewportDrag);

void ViewportDrag::Describe(Fields& fields) {
    fields.Optional("sensitivity", sensitivity);
    fields.Optional("HasInput", HasInput);
}

void ViewportDrag::ToggleInput(bool state) {
    if (!state) Release();
    HasInput = state;
}

void ViewportDrag::OnPointerDown(const Pointer& pointer) {
    if (!HasInput) return;
    isPointerDown = true;
    previousPos = pointer.position / Screen::Size();
    OnPointerDownEvent.Raise();
}

void ViewportDrag::OnDrag(const Pointer& pointer) {
    if (!isPointerDown) return;
    const Vec2 currentPos = pointer.position / Screen::Size();
    const float aspectRatio = Screen::Width() / Screen::Height();
    // Stores the new position while reading the old, so each event carries only the latest step. A
    // tenth of the screen's width at a sensitivity of 20 gives 2 times the aspect ratio.
    OnDragEvent.Raise((currentPos - std::exchange(previousPos, currentPos)) * aspectRatio * sensitivity);
}

void ViewportDrag::Release() {
    // Clearing the flag as it is read gives each press at most one up event.
    if (std::exchange(isPointerDown, false)) OnPointerUpEvent.Raise();
}

}  // namespace duskline
