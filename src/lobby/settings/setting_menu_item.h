#pragma once

#include "engine/engine.h"

namespace duskline {

class UiButton;
class UiImage;
class UiSlider;

/// One row of the settings panel: a button that flips the setting, and a slider from 0 to 1.
class SettingMenuItem final : public Component {
public:
    Event<float> OnValueChanged;
    Event<> OnButtonClicked;

    float Value() const;
    void SetValue(float value);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void UpdateUI(float value);

    Ref<UiButton> Button;
    Ref<UiSlider> Slider;
    Ref<UiImage> ButtonBGImage;
    Ref<UiImage> ButtonIcon;
    Color EnableColor;
    Color DisableColor;
};

}  // namespace duskline
