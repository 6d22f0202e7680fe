#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer_handler.h"

namespace duskline {

/// Turns a drag that starts on its rectangle into movements, in screen shares times aspect and sensitivity.
class ViewportDrag final : public Component, public PointerHandler {
public:
    Event<> OnPointerDownEvent;
    Event<> OnPointerUpEvent;
    Event<Vec2> OnDragEvent;

    /// Switching it off releases a finger that is down.
    void ToggleInput(bool state);

    bool isPointerDown = false;
    bool HasInput = true;

private:
    void Describe(Fields& fields) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Release(); }
    bool WantsDrag(const Pointer&) const override { return isPointerDown; }
    void OnDrag(const Pointer& pointer) override;
    void Release();

    float sensitivity = 20;
    Vec2 previousPos;
};

}  // namespace duskline
