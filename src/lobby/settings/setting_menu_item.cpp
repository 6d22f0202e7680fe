/*
 * Relays a row's slider and button input as events and draws its on or off state. Input does not
 * redraw the row; SetValue does, by moving the slider silently and then calling UpdateUI.
 */
#include "lobby/settings/setting_menu_item.h"

#include "engine/ui/ui.h"
#include "engine/ui/ui_slider.h"

namespace duskline {

REGISTER_COMPONENT(SettingMenuItem);

void SettingMenuItem::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Slider", Slider);
    fields.Required("ButtonBGImage", ButtonBGImage);
    fields.Required("ButtonIcon", ButtonIcon);
    fields.Required("EnableColor", EnableColor);
    fields.Required("DisableColor", DisableColor);
}

void SettingMenuItem::OnCreate() {
    Slider->OnValueChanged.Subscribe(this, [this](float value) { OnValueChanged.Raise(value); });
    Button->OnClick.Subscribe(this, [this] { OnButtonClicked.Raise(); });
}

float SettingMenuItem::Value() const {
    return Slider->Value();
}

void SettingMenuItem::SetValue(float value) {
    Slider->SetValueSilently(value);
    UpdateUI(value);
}

void SettingMenuItem::UpdateUI(float value) {
    const bool isOn = value > 0;
    ButtonBGImage->SetColor(isOn ? EnableColor : DisableColor);
    // Finishes a running shake so that the next one starts from the button's rest rotation.
    CompleteTweens(Button->GetTransform());
    KillTweens(ButtonIcon->GetTransform());
    Tweens().Scale(ButtonIcon, isOn ? 1 : 0.8f, 0.3f).Unscaled();
    // Marks both ends of the range: 0.05 counts as on yet shakes, while 0.5 does not.
    if (value < 0.1f || value > 0.9f) Tweens().ShakeRotation(Button, {0, 0, 15}, 0.1f, {.vibrato = 3}).Unscaled();
}

}  // namespace duskline
