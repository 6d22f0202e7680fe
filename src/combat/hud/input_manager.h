#pragma once

#include "engine/engine.h"

namespace duskline {

/// Turns the finger on the play area into presses, releases and drags. A touch that begins on the interface is not one.
class InputManager final : public Component {
public:
    Event<> OnPointerDownEvent;
    Event<> OnPointerUpEvent;
    /// Every frame while the finger is held; carries degrees of aim.
    Event<Vec2> OnDragEvent;

    bool HasInput = false;
    bool isPointerDown = false;

    /// Forgets a press that belonged to the scene before.
    void Init() { isPointerDown = false; }
    /// Switching it off first releases a held finger.
    void ToggleInput(bool state);
    /// From 0 to 1.
    void SetSensitivity(float percentage);
    /// Degrees of aim for a drag across the screen's whole width or height.
    float DegreesPerScreen() const { return Screen::Width() / Screen::Height() * sensitivity; }

    // As if the player had touched or released, whatever HasInput is.
    void ForcePointerDown();
    void ForcePointerUp();

private:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    /// Before whatever aims with it.
    int HookOrder() const override { return -1; }
    void Drag();

    float sensitivity = 20;
    Vec2 minMaxSensitivity{20};
    /// In the viewport.
    Vec2 previousPos;
};

}  // namespace duskline
