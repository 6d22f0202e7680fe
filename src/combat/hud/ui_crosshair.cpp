/*
 * Turns game events into the crosshair's looks: open or locked, reloading, hit and kill.
 * LockCrossHair is the one place that sets the lock's spread and colour, and hiding, reloading,
 * losing the target and lifting the finger all go through it to unlock. Each effect stops its own
 * earlier run before it starts, because shots, hits and kills can follow faster than the effects
 * end.
 */
#include "combat/hud/ui_crosshair.h"

#include "combat/hud/input_manager.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_shooting_system.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "engine/ui/ui.h"

namespace duskline {
namespace {

// Canvas units from the middle to each pointer.
constexpr float lockedSpread = 30;
constexpr float openSpread = 70;
const Color lockedColor = ParseColor("#FF3B00").value_or(Color());

}  // namespace

REGISTER_COMPONENT(UICrosshair);

void UICrosshair::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("crosshairHolder", crosshairHolder);
    fields.Required("ActualCrossHairHolder", ActualCrossHairHolder);
    fields.Required("CrossHairBox", CrossHairBox);
    fields.Required("LockPointerTop", LockPointerTop);
    fields.Required("LockPointerBottom", LockPointerBottom);
    fields.Required("LockPointerLeft", LockPointerLeft);
    fields.Required("LockPointerRight", LockPointerRight);
    fields.Required("hitCanvasGroup", hitCanvasGroup);
    fields.Required("reloadFill", reloadFill);
    fields.Required("killUI", killUI);
    fields.Action("OnShoot", this, &UICrosshair::OnShoot);
    fields.Action("ToggleCrosshairdCategory", this, &UICrosshair::ToggleCrosshairdCategory);
}

void UICrosshair::OnCreate() {
    // Also unlocks, so the pointers start out in the open position.
    HideCrossHair();
    reloadFill->SetFill(0);
    const auto unlock = [this] { LockCrossHair(false); };
    GameFlowManager::OnZoneStartEvent.Subscribe(this, &UICrosshair::ShowCrossHair);
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &UICrosshair::HideCrossHair);
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, &UICrosshair::HideCrossHair);
    GameFlowManager::OnLevelFailEvent.Subscribe(this, &UICrosshair::HideCrossHair);
    GameFlowManager::OnTargetFoundEvent.Subscribe(this, &UICrosshair::OnTargetFound);
    GameFlowManager::OnTargetLostEvent.Subscribe(this, unlock);
    GameFlowManager::OnReloadStartEvent.Subscribe(this, &UICrosshair::ShowReload);
    GameFlowManager::OnEnemyHitEvent.Subscribe(this, &UICrosshair::ShowHit);
    GameFlowManager::OnEnemyDeathEvent.Subscribe(this, &UICrosshair::ShowKill);
    GameManager::Instance->inputManager->OnPointerUpEvent.Subscribe(this, unlock);
}

void UICrosshair::HideCrossHair() {
    holder->SetActive(false);
    LockCrossHair(false);
}

// Each pointer slides out from the middle along its own side: the top one to (0, 30) when locked
// and (0, 70) when open. The joined tweens run beside the box's tint, and killing the old sequence
// keeps a quick change of state from pulling the pointers both ways.
void UICrosshair::LockCrossHair(bool state) {
    const float spread = state ? lockedSpread : openSpread;
    const Color color = state ? lockedColor : Color();
    lockOnSequence.Kill();
    lockOnSequence = Tweens().Sequence().Append(Tweens().Tint(CrossHairBox, color, 0.3f));
    const std::pair<Ref<UiImage>, Vec2> pointers[] = {
        {LockPointerTop, {0, 1}}, {LockPointerBottom, {0, -1}}, {LockPointerLeft, {-1, 0}}, {LockPointerRight, {1, 0}}};
    for (const auto& [pointer, side] : pointers) {
        lockOnSequence.Join(Tweens().Slide(pointer->GetRect(), side * spread, 0.2f))
            .Join(Tweens().Tint(pointer, color, 0.3f));
    }
}

void UICrosshair::OnTargetFound() {
    // ShowReload has unlocked the crosshair, and a target found during the reload must not lock it
    // again.
    if (!PlayerEntity::instance->playerShootingSystem->IsReloading()) LockCrossHair(true);
}

void UICrosshair::OnShoot() {
    Tweens().PunchScale(crosshairHolder, 0.24f, 0.1f);
}

// The two sights exclude each other: one is for light guns, the other for the rest.
void UICrosshair::ToggleCrosshairdCategory(bool isLight) {
    ActualCrossHairHolder->SetActive(isLight);
    CrossHairBox->SetActive(!isLight);
}

void UICrosshair::ShowReload(float duration) {
    LockCrossHair(false);
    // An earlier reload's tweens would otherwise still write the same fill and fade it out during
    // this one.
    KillTweens(reloadFill);
    reloadFill->SetFill(0);
    Tweens().Fade(reloadFill, 0.7f, 0.1f);
    // Linear, so that the filled share is the share of the reload's time that has passed.
    Tweens().Fill(reloadFill, 1, duration).WithEase(Ease::Linear).OnComplete([this] {
        Tweens().PunchScale(reloadFill, 0.1f, 0.2f, {.vibrato = 3});
        Tweens().Fade(reloadFill, 0, 0.2f);
    });
}

void UICrosshair::ShowHit() {
    // A hit during the last one's effect starts it afresh from full size and opacity. The fade
    // ends at 0.15 seconds, before the growth does at 0.2, so the marker is gone before it stops
    // growing.
    hitSequence.Kill();
    hitCanvasGroup->GetTransform()->SetLocalScale(1);
    hitCanvasGroup->SetAlpha(1);
    hitSequence = Tweens()
                      .Sequence()
                      .Append(Tweens().Scale(hitCanvasGroup, 2.5f, 0.2f))
                      .Join(Tweens().Fade(hitCanvasGroup, 0, 0.15f));
}

// The kill mark takes the crosshair's place for 0.2 seconds. Each kill restarts that wait: with a
// second kill 0.15 seconds after the first, the crosshair returns at 0.35 seconds.
void UICrosshair::ShowKill() {
    KillTweens(killUI);
    killUI->SetColor({});
    killUI->SetActive(true);
    crosshairHolder->SetActive(false);
    Tweens().Tint(killUI, {1, 0, 0}, 0.3f).Delay(0.06f);
    Tweens().PunchScale(killUI, 1.2f, 0.15f);
    // Without this, the earlier kill's call would hide the new mark too soon.
    killTween.Kill();
    killTween = Tweens().DelayedCall(0.2f, [this] {
        killUI->SetActive(false);
        crosshairHolder->SetActive(true);
    });
}

}  // namespace duskline
