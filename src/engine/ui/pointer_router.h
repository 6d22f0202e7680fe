#pragma once

#include <vector>

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace duskline {

/// The live handlers of an object that want the pointer.
std::vector<Ref<PointerHandler>> HandlersOn(const Transform& object);
/// The object itself or its nearest ancestor that has such handlers; empty when there is none.
Ref<Transform> NearestHandlerObject(Ref<Transform> object);
/// False when its button or a group above it is not interactable, or its button has not yet shown for long.
bool AnswersTouches(const Transform& object);

/// Turns one finger's course into calls of pointer handlers. `hit` is the frontmost thing under the finger, if any.
class PointerRouter {
public:
    void Press(Vec2 position, Ref<UiRect> hit);
    void Move(Vec2 position);
    void Release(Ref<UiRect> hit);
    /// Ends the touch without a click.
    void Cancel();

private:
    using Hook = void (PointerHandler::*)(const Pointer&);

    void Send(const std::vector<Ref<PointerHandler>>& handlers, Hook hook) const;
    void BeginDrag();

    Pointer pointer;
    /// What the finger landed on, until it has moved far enough to drag.
    Ref<Transform> touched;
    /// Where a click would go; empty once there can be none.
    Ref<Transform> clickTarget;
    std::vector<Ref<PointerHandler>> pressed;
    std::vector<Ref<PointerHandler>> dragged;
};

}  // namespace duskline
