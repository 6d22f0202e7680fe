/*
 * Keeps a value within a range and mirrors it in a fill image and a handle. Touches become a share
 * of the track, then a value, and pass through SetValue, which raises the event only on a real
 * change.
 */
#include "engine/ui/ui_slider.h"

#include "engine/ui/ui_image.h"

namespace duskline {

REGISTER_COMPONENT(UiSlider);

void UiSlider::Describe(Fields& fields) {
    fields.Optional("fill", fill);
    fields.Optional("handle", handle);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("value", value);
    fields.Optional("interactable", interactable);
}

void UiSlider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) OnValueChanged.Raise(value);
}

void UiSlider::SetValueSilently(float newValue) {
    // Written so that NaN fails the comparison and becomes min.
    value = newValue > min ? std::min(newValue, max) : min;
    if (fill) fill->SetFill(Fill());
    if (handle) handle->SetAnchor({Fill(), 0.5f});
}

void UiSlider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    // Clamps the old value again and moves the visuals even if it stays the same.
    SetValue(value);
}

void UiSlider::OnDrag(const Pointer& pointer) {
    const Ref<UiRect> handleTrack = handle ? handle->Parent().As<UiRect>() : nullptr;
    const UiRect& track = handleTrack ? *handleTrack : *GetRect();
    if (const auto local = track.ScreenToLocal(pointer.position)) {
        SetFill(InverseLerp(track.Area().min.x, track.Area().Max().x, local->x));
    }
}

}  // namespace duskline
