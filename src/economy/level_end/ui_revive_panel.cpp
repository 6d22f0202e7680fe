/*
 * Runs one revive offer at a time, with the state None, Open or Paused. Show stops game time and
 * opens the offer, so the countdown, the fades and the delayed button all run on real time. Gold,
 * a watched ad, the refusal button and a countdown at zero all end in Close, which lets only the
 * first of them through. Starting an ad pauses the offer, and a failed ad resumes it.
 */
#include "economy/level_end/ui_revive_panel.h"

#include "combat/camera/camera_controller.h"
#include "combat/hud/input_manager.h"
#include "core/combat_power/cp_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/level/revive_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/widgets/rv_button.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/number_text.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

/// Real seconds before the offer can be turned down.
constexpr float noThanksSeconds = 2;

// Reads the cost and countdown length from the manager each time, so it needs GameManager and its
// reviveManager to exist.
const ReviveManager& Terms() {
    return *GameManager::Instance->reviveManager;
}
void SendReviveUseEvent() {
    const Ref<CP_Manager> power = GameManager::Instance->cP_Manager;
    StudioHelper::ReviveEvent({{"level_no", LevelProgressionManager::LevelNumber()},
                               {"player_cp", std::to_string(power->PlayerCP())},
                               {"difficulty", std::string(EnumName(power->GetDifficultyType()))}});
}

}  // namespace

REGISTER_COMPONENT(UiRevivePanel);

void UiRevivePanel::Describe(Fields& fields) {
    fields.Required("contentHolderCanvasGroup", contentHolderCanvasGroup);
    fields.Required("fillImage", fillImage);
    fields.Required("timerText", timerText);
    fields.Required("reviveButton", reviveButton);
    fields.Required("reviveAmountText", reviveAmountText);
    fields.Required("myTotalGoldAmountText", myTotalGoldAmountText);
    fields.Required("noThanksButton", noThanksButton);
    fields.Required("Rv_Button", Rv_Button);
}

void UiRevivePanel::OnStart() {
    GameFlowManager::OnActivateRevivePanelEvent.Subscribe(this, &UiRevivePanel::Show);
    reviveButton->SetOnClick(this, &UiRevivePanel::OnReviveButtonClick);
    noThanksButton->SetOnClick(this, &UiRevivePanel::OnIgnoreRevive);
    Rv_Button->Init({this, &UiRevivePanel::OnAdWatched}, RewardAdType::PlayerRevive);
    Rv_Button->OnClickEvent.Subscribe(this, &UiRevivePanel::PauseReviveTimer);
    Rv_Button->OnAdFailedEvent.Subscribe(this, &UiRevivePanel::ResumeReviveTimer);
}

void UiRevivePanel::Show() {
    // A level that is already complete makes no offer, and neither input nor time is touched.
    if (LevelManager::Instance->gameState == GameState::GameComplete) return;
    GameManager::Instance->inputManager->ToggleInput(false);
    CameraController::Instance->PauseTime(true);

    myTotalGoldAmountText->SetText(ToStringShort(Store().AmountOf(ResourceType::GoldBar)));
    reviveAmountText->SetText(std::to_string(Terms().reviveCost));
    StartReviveTimer();
    // A fade left over from an earlier Hide would otherwise work against the fade-in below.
    KillTweens(contentHolderCanvasGroup);
    contentHolderCanvasGroup->SetActive(true);
    contentHolderCanvasGroup->SetBlocksTouches(true);
    contentHolderCanvasGroup->SetInteractable(true);
    contentHolderCanvasGroup->SetAlpha(0);
    Tweens().Fade(contentHolderCanvasGroup, 1, 1).Unscaled();
    noThanksButton->SetActive(false);
    noThanksDelay = AfterRealTime(noThanksSeconds, [this] { ShowNoThanksButton(); });
}

void UiRevivePanel::StartReviveTimer() {
    // Opening the offer is what sets OnUpdate counting and lets the gold button work.
    offer = Offer::Open;
    remaining = Terms().reviveCountDownTime;
    ShowTimeLeft();
}

void UiRevivePanel::Hide() {
    // Without this, an offer closed within the first two seconds would still bring up the refusal
    // button afterwards.
    noThanksDelay.Stop();
    KillTweens(contentHolderCanvasGroup);
    ToggleCanvasGroup(contentHolderCanvasGroup, false, 0.25f, true).Unscaled();
}

void UiRevivePanel::ShowNoThanksButton() {
    noThanksButton->SetActive(true);
    noThanksButton->GetTransform()->SetLocalScale(0);
    Tweens().Scale(noThanksButton, 1, 0.2f).WithEase(Ease::Linear).Unscaled();
}

void UiRevivePanel::OnUpdate() {
    if (offer != Offer::Open) return;
    // Clamping at zero makes the exact comparison below reliable.
    remaining = std::max(remaining - Time::RealDelta(), 0.0f);
    ShowTimeLeft();
    if (remaining == 0) OnIgnoreRevive();
}

void UiRevivePanel::ShowTimeLeft() {
    // Rounds to the nearest second while the bar moves smoothly. With a countdown of 5 and 1.6
    // left, the text says 2 and the bar is filled to 0.32.
    timerText->SetText(std::to_string(std::lround(remaining)));
    fillImage->SetFill(InverseLerp(0, Terms().reviveCountDownTime, remaining));
}

void UiRevivePanel::SetPaused(bool isPaused) {
    // An ad callback that arrives after the offer has closed must not open it again.
    if (offer == Offer::None) return;
    offer = isPaused ? Offer::Paused : Offer::Open;
    contentHolderCanvasGroup->SetInteractable(!isPaused);
}

bool UiRevivePanel::Close() {
    // Reads the state and clears it in one step, so a second outcome finds None and does nothing.
    // A paused offer counts as standing, which is how a watched ad can close it.
    if (std::exchange(offer, Offer::None) == Offer::None) return false;
    Hide();
    CameraController::Instance->PauseTime(false);
    return true;
}

void UiRevivePanel::OnReviveButtonClick() {
    // Gold is spent below, so a press while an ad is running or after the close must stop here.
    if (offer != Offer::Open) return;
    if (!Store().IsAmountAvailable(ResourceType::GoldBar, Terms().reviveCost))
        return ShowToast(reviveButton->GetTransform(), "NOT ENOUGH GOLD");
    SendReviveUseEvent();
    // The check above has found an open offer, so RevivePlayer will go through once the gold is
    // gone.
    Store().SubtractResource(ResourceType::GoldBar, Terms().reviveCost);
    RevivePlayer();
}

void UiRevivePanel::OnAdWatched() {
    RevivePlayer();
    StudioHelper::AnalyticsReviveRV(LevelProgressionManager::LevelNumber());
}

void UiRevivePanel::RevivePlayer() {
    // Input comes back only after a successful close, and before the flow is told of the revival.
    if (!Close()) return;
    GameManager::Instance->inputManager->ToggleInput(true);
    GameFlowManager::OnRevive();
}

void UiRevivePanel::OnIgnoreRevive() {
    // The countdown and the refusal button both come here; unlike a revival, this leaves input
    // off.
    if (Close()) GameFlowManager::OnIgnoreRevive();
}

}  // namespace duskline
