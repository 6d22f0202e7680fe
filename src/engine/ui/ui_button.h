#pragma once

#include "engine/core/device_clock.h"
#include "engine/core/event.h"
#include "engine/scene/bound_call.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_element.h"

namespace duskline {

/// Answers a tap on its rectangle. It dips while held without touching its transform, which tweens are free to move.
class UiButton final : public UiElement, public PointerHandler {
public:
    /// The listeners added by code. They may be changed during the click; those bound in content are kept apart.
    Event<> OnClick;

    /// Replaces the listeners added by code with this one: `SetOnClick(this, &Menu::Play)`, or an owner and a lambda.
    template <class Listener, class Handler>
    void SetOnClick(Listener owner, Handler handler) {
        OnClick.Clear();
        OnClick.Subscribe(owner, std::move(handler));
    }
    /// Calls content's listeners and then code's, interactable or not.
    void Click();

    /// Its own switch; a group above it may also turn it off.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// How it and its descendants are drawn now.
    float PressScale() const;
    bool LooksGrey() const { return greyWhenOff && !interactable; }
    /// How far beyond its rectangle it catches touches.
    const UiEdges& Reach() const { return reach; }

    /// Whether the player has been able to see it for that long, by the device's clock, which also runs while the
    /// game is suspended. A touch that begins on it sooner was already coming down before it showed.
    bool HasShownFor(float seconds) const;
    /// The interface tells it after every layout whether it is shown: on screen, at a size, and mostly opaque.
    void NoteShown(bool shown);

private:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect& rect) override { rect.attached.button = this; }
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override { SetHeld(true); }
    void OnPointerUp(const Pointer&) override { SetHeld(false); }
    void OnPointerClick(const Pointer&) override;
    void SetHeld(bool value);

    std::vector<BoundCall> boundCalls;
    bool interactable = true;
    bool greyWhenOff = false;
    float pressedScale = 1;
    UiEdges reach;
    bool held = false;
    float heldChangeTime = -1;
    std::optional<DateTime> shownSince;
};

}  // namespace duskline
