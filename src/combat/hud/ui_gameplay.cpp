/*
 * Runs the HUD panel from the level and zone events that OnStart subscribes to, and from direct
 * calls for damage, deaths, the mission line and the drag hint. A zone start slides the enemy
 * counter in and then writes the zone's count; a death rolls it down by one, and the end of the
 * zone or level slides it out. A touch goes through OnPointerDown, which dismisses the mission
 * line and then the drag hint. The slide and the count each keep their tween, so a new one
 * replaces one still running.
 */
#include "combat/hud/ui_gameplay.h"

#include "combat/hud/input_manager.h"
#include "combat/hud/ui_health_bar.h"
#include "combat/hud/ui_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "engine/ui/ui.h"
#include "toolkit/foundations/lists.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

// Counted from the end of the one-second fade-in, not from its start.
constexpr float missionShownSeconds = 5;
/// How long the enemy counter takes to count one death down.
constexpr float deathCountSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(UIGameplay);

void UIGameplay::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("hitFlashImg", hitFlashImg);
    fields.Required("dragTut", dragTut);
    fields.Required("uiHealthBar", uiHealthBar);
    fields.Required("enemyCountHolder", enemyCountHolder);
    fields.Required("enemyCountText", enemyCountText);
    fields.Required("missionObjectiveHolderCanvasGroup", missionObjectiveHolderCanvasGroup);
    fields.Required("missionText", missionText);
}

void UIGameplay::OnStart() {
    uiHealthBar->Hide(0);
    // Completed on the spot, so the counter begins out of view instead of sliding away visibly.
    SlideEnemyCounter(false).Complete();
    ShowEnemyCount(0);
    GameFlowManager::OnLevelStartEvent.Subscribe(this, &UIGameplay::OnLevelStart);
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, &UIGameplay::OnLevelEnd);
    GameFlowManager::OnLevelFailEvent.Subscribe(this, &UIGameplay::OnLevelEnd);
    GameFlowManager::OnZoneStartEvent.Subscribe(this, &UIGameplay::OnZoneStart);
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, [this] { SlideEnemyCounter(false).Delay(1); });
    GameManager::Instance->inputManager->OnPointerDownEvent.Subscribe(this, &UIGameplay::OnPointerDown);
}

void UIGameplay::ToggleUI(bool state) {
    ToggleCanvasGroup(canvasGroup, state, 0).Complete();
}

void UIGameplay::OnLevelStart() {
    GameManager::Instance->gameModeManager->OnLevelStart();
    uiHealthBar->Show(2);
    // Emptied at once and then filled, so the bar visibly charges up whatever value the last level
    // left in it.
    uiHealthBar->SetValue(0, 0);
    uiHealthBar->SetValue(1, 0.4f);
}

void UIGameplay::OnLevelEnd() {
    uiHealthBar->Hide(0.3f);
    dragTut->SetActive(false);
    SlideEnemyCounter(false);
}

void UIGameplay::UpdateHealthBar(float fraction, float duration) {
    uiHealthBar->SetValue(fraction, duration);
}

void UIGameplay::ShowHitFlash() {
    // A second hit during the fade must drop the old tween, or it would go on fading the fresh
    // red.
    KillTweens(hitFlashImg);
    hitFlashImg->SetColor({1, 0, 0});
    Tweens().Fade(hitFlashImg, 0, 0.8f).Delay(0.1f);
}

// The counter hangs from the right edge, and its pivot carries it in and out.
Tween UIGameplay::SlideEnemyCounter(bool inView) {
    // The new slide starts from the pivot the killed one had reached, so turning round halfway
    // does not jump.
    counterSlide.Kill();
    const Vec2 pivot = enemyCountHolder->Pivot();
    const auto place = [this, pivot](float x) { enemyCountHolder->SetPivot({x, pivot.y}); };
    // With x at 1 the holder's right edge lies on its anchor point; at -1 its left edge lies one
    // full width to the right of that point.
    return counterSlide = Tweens().Value(pivot.x, inView ? 1 : -1, 0.2f, place);
}

void UIGameplay::ShowEnemyCount(int count) {
    // Negative counts show as 00, and 7 shows as 07.
    enemyCountText->SetText(Format("{:02}", std::max(count, 0)));
}

void UIGameplay::UpdateEnemyCount(int count, float duration, bool atStart) {
    enemyCounting.Kill();
    if (count <= 0) return ShowEnemyCount(0);
    const auto show = [this](float value) { ShowEnemyCount(static_cast<int>(std::round(value))); };
    // With a count of 4 after a death, the text starts at 05 and rounding turns it to 04 halfway
    // through. At a zone's start both ends are equal, so nothing rolls.
    const float from = static_cast<float>(atStart ? count : count + 1);
    show(from);
    enemyCounting = Tweens().Value(from, static_cast<float>(count), duration, show).Tag(enemyCountText);
}

void UIGameplay::OnZoneStart(Ref<Zone> zone) {
    // Also when a boss calls for help: the zone has counted again.
    SlideEnemyCounter(true).OnComplete([this, zone] {
        // The count is read when the slide ends, not when the event comes.
        UpdateEnemyCount(zone->_totalEnemyCountInAZone, 0, true);
        Tweens()
            .Sequence()
            .Append(Tweens().Scale(enemyCountHolder, 1.2f, 0.2f))
            .Append(Tweens().Scale(enemyCountHolder, 1, 0.1f));
    });
}

void UIGameplay::OnEnemyDeathEvent(Ref<EnemyCore>, Ref<Zone> zone) {
    // The zone still includes the dying enemy, hence the subtraction: a stored 5 rolls from 05 to
    // 04, and a stored 1 gives 00 without a roll.
    UpdateEnemyCount(zone->_totalEnemyCountInAZone - 1, deathCountSeconds, false);
}

void UIGameplay::ShowMissionObjectiveText() {
    const ZoneType type = SectorManager::CurrentZone()->zoneType;
    const MissionInfo* lines =
        FindFirst(UIManager::Instance->missionInfos, [type](const auto& info) { return info.zoneType == type; });
    // A zone type without an entry shows no mission line.
    if (!lines) return;
    missionText->SetText(GetRandom(lines->missionText));
    // Cleared before the fade-in, so that a touch during the fade can already dismiss the line.
    isMissionTextHidden = false;
    missionObjectiveHolderCanvasGroup->SetActive(true);
    Tweens().Fade(missionObjectiveHolderCanvasGroup, 1, 1).OnComplete([this] {
        After(missionShownSeconds, &UIGameplay::HideMissionObjectiveText);
    });
}

void UIGameplay::HideMissionObjectiveText() {
    // Both the timer and a touch end up here; the flag lets the first one through and turns the
    // later one into a no-op.
    if (std::exchange(isMissionTextHidden, true)) return;
    KillTweens(missionObjectiveHolderCanvasGroup);
    ToggleCanvasGroup(missionObjectiveHolderCanvasGroup, false, 1, true);
}

void UIGameplay::ShowDragTutorial(Callback<> OnHide) {
    dragTut->SetActive(true);
    OnTutorialHideEvent = std::move(OnHide);
}

void UIGameplay::OnPointerDown() {
    HideMissionObjectiveText();
    // Only a touch that finds the hint showing calls back. OnLevelEnd hides the hint without the
    // callback, and later touches then stop here.
    if (!dragTut->IsActiveSelf()) return;
    dragTut->SetActive(false);
    OnTutorialHideEvent();
}

}  // namespace duskline
