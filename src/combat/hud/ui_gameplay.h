#pragma once

#include "engine/engine.h"

namespace duskline {

class EnemyCore;
class UIHealthBar;
class UiGroup;
class UiImage;
class UiRect;
class UiText;
class Zone;

/// The HUD's panel: the player's health, the enemy counter, the mission line, the hit flash and the drag hint.
class UIGameplay final : public Component {
public:
    void ToggleUI(bool state);
    void UpdateHealthBar(float fraction, float duration);
    void ShowHitFlash();
    void OnZoneStart(Ref<Zone> zone);
    /// Called before the zone lowers its own count.
    void OnEnemyDeathEvent(Ref<EnemyCore> enemy, Ref<Zone> zone);
    void ShowMissionObjectiveText();
    /// The first touch hides the hint and calls back.
    void ShowDragTutorial(Callback<> OnHide);

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLevelStart();
    void OnLevelEnd();
    void OnPointerDown();
    Tween SlideEnemyCounter(bool inView);
    void ShowEnemyCount(int count);
    /// Counts down to the count from one above it, or shows it at once at a zone's start.
    void UpdateEnemyCount(int count, float duration, bool atStart);
    void HideMissionObjectiveText();

    Ref<UiGroup> canvasGroup;
    Ref<UiImage> hitFlashImg;
    Ref<SceneObject> dragTut;
    Ref<UIHealthBar> uiHealthBar;
    Ref<UiRect> enemyCountHolder;
    Ref<UiText> enemyCountText;
    Ref<UiGroup> missionObjectiveHolderCanvasGroup;
    Ref<UiText> missionText;
    bool isMissionTextHidden = true;
    Tween counterSlide;
    Tween enemyCounting;
    Callback<> OnTutorialHideEvent;
};

}  // namespace duskline
