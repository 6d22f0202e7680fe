#pragma once

#include "enemies/bosses/boss_type.h"
#include "engine/engine.h"

namespace duskline {

class UIHealthBar;
class UiButton;
class UiRect;
class UiText;

/// The boss's panel: its name and health, and the intro's letterbox and skip button.
class UiBossHealthBar final : public Component {
public:
    void ShowHealthBar();
    /// Fades out, after the boss's death.
    void HideHealthBar();
    /// At once.
    void Hide();
    void SetValue(float value, float duration);
    void SetText(const std::string& bossName, BossType bossType);
    void ShowBars(Callback<> introSkipCallback);
    void HideBars();
    void SkipIntro() { IntroSkipCallback(); }

private:
    void Describe(Fields& fields) override;
    void OnStart() override;

    /// Active only while the panel shows.
    Ref<SceneObject> canvas;
    Ref<UIHealthBar> bossHealthBar;
    Ref<UiText> bossNameText;
    Ref<UiRect> healthbarHolder;
    std::vector<Ref<UiRect>> bars;
    Ref<UiButton> SkipButton;
    Callback<> IntroSkipCallback;
};

}  // namespace duskline
