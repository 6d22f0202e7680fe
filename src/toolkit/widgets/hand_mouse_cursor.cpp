/*
 * Moves a hand towards the pointer every frame and swaps its two pictures as touches begin and
 * end.
 */
#include "toolkit/widgets/hand_mouse_cursor.h"

#include "engine/platform/input.h"

namespace duskline {

REGISTER_COMPONENT(HandMouseCursor);

void HandMouseCursor::Describe(Fields& fields) {
    fields.Required("_holderRect", _holderRect);
    fields.Required("_downGO", _downGO);
    fields.Required("_upGO", _upGO);
}

void HandMouseCursor::OnUpdate() {
    constexpr float followRate = 10;
    const Vec3 pointer(Input::TouchPosition(), 0);
    // Covers a share of the remaining gap: at 60 frames a second about a sixth per frame. Real
    // time is used instead of game time.
    _holderRect->SetPosition(Lerp(_holderRect->Position(), pointer, Time::RealDelta() * followRate));
    if (Input::TouchBegan() || Input::TouchEnded()) ShowPressed(Input::TouchBegan());
}

void HandMouseCursor::ShowPressed(bool pressed) {
    _downGO->SetActive(pressed);
    _upGO->SetActive(!pressed);
}

}  // namespace duskline
