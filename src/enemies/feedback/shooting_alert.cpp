/*
 * Fills a strip by tweening one sprite property, and runs the caller's callback when it is full. A
 * new value first ends the fill under way: the timed SetValue completes it, the plain one drops
 * it.
 */
#include "enemies/feedback/shooting_alert.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "engine/render/sprite_renderer.h"

namespace duskline {

REGISTER_COMPONENT(ShootingAlert);

void ShootingAlert::Describe(Fields& fields) {
    fields.Required("foreground", foreground);
    fields.Required("realForeground", realForeground);
}

void ShootingAlert::OnCreate() {
    SetFill(0);
    if (GameManager::Instance->levelProgressionManager->LoadedLevelType() != LevelType::Zombie)
        ChangeAvailableState(true);
}

float ShootingAlert::ForegroundFillAmount() const {
    return foreground->properties.GetFloat("_FillAmount");
}

void ShootingAlert::SetFill(float value) {
    foreground->properties.SetFloat("_FillAmount", value);
}

void ShootingAlert::SetValue(float value) {
    _foregroundTween.Kill();
    SetFill(value);
}

void ShootingAlert::SetValue(float duration, Callback<> onComplete) {
    // The member is emptied before Complete because the old callback may come back into this
    // method; a fill started there is dropped by the SetValue(0) below.
    std::exchange(_foregroundTween, {}).Complete();
    SetValue(0);
    _foregroundTween =
        Tweens().Value(0, 1, duration, [this](float value) { SetFill(value); }).Unscaled().OnComplete(onComplete);
}

void ShootingAlert::ChangeAvailableState(bool available) {
    realForeground->SetActive(!available);
    if (!available) SetValue(1);
}

}  // namespace duskline
