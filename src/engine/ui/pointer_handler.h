#pragma once

#include "engine/math/math.h"

namespace duskline {

/// The finger, in pixels from the bottom left.
struct Pointer {
    Vec2 position;
    /// Since the last event.
    Vec2 delta;
    Vec2 pressPosition;
};

/// For a component that answers touches on its object or on that object's descendants. A touch goes to the nearest
/// object that has handlers, and to all of them there.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// While false, it is as if the component were not there.
    virtual bool WantsPointer() const { return true; }
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every down: when the finger lifts, or when another object's drag takes it over.
    virtual void OnPointerUp(const Pointer&) {}
    /// The finger lifted over the object that it pressed, and did not drag.
    virtual void OnPointerClick(const Pointer&) {}

    /// Asked once the finger has moved a little, from the touched object upward; the first to agree gets the drag.
    virtual bool WantsDrag(const Pointer&) const { return false; }
    virtual void OnDragBegin(const Pointer&) {}
    /// On every frame that the finger moves.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
};

}  // namespace duskline
