#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_element.h"

namespace duskline {

class UiImage;

/// A value shown by a filled image and a handle, from left to right. One that is not interactable is a progress bar.
class UiSlider final : public UiElement, public PointerHandler {
public:
    /// Raised when the value changes, by touch or by code.
    Event<float> OnValueChanged;

    float Value() const { return value; }
    /// Clamped to its range.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    void SetRange(float newMin, float newMax);
    /// The value as a share of its range, for `Tweens().Fill`.
    float Fill() const { return InverseLerp(min, max, value); }
    void SetFill(float share) { SetValue(Lerp(min, max, share)); }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool state) { interactable = state; }

private:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect&) override { SetValueSilently(value); }
    bool WantsPointer() const override { return interactable; }
    bool WantsDrag(const Pointer&) const override { return true; }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    Ref<UiImage> fill;
    /// Travels over the width of its parent.
    Ref<UiRect> handle;
    float min = 0;
    float max = 1;
    float value = 0;
    bool interactable = true;
};

}  // namespace duskline
