/*
 * Reacts to a won trial level in one of two ways. Before the boss level it blacks out the screen
 * and moves straight on; after it, a title, the beaten boss and the chest appear in turn, and the
 * claim button ends the trial. The reward is put in storage when the level completes, while the
 * trial itself advances only through the manager's level-complete call. The animations run
 * unscaled, so a changed game time scale does not hold them up.
 */
#include "economy/trials/ui_trial_complete_panel.h"

#include "combat/camera/camera_controller.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "economy/level_end/ui_game_over.h"
#include "economy/trials/trial_manager.h"
#include "engine/ui/ui.h"
#include "toolkit/screen/common_stuffs.h"

namespace duskline {
namespace {

constexpr float blackoutDelay = 0.4f;
constexpr float blackoutSeconds = 0.2f;
constexpr float titleRestY = -170;
constexpr float fadeSeconds = 0.25f;

TrialManager& Trials() {
    return *GameManager::Instance->trialManager;
}

}  // namespace

REGISTER_COMPONENT(UiTrialCompletePanel);

void UiTrialCompletePanel::Describe(Fields& fields) {
    fields.Required("uiGameOver", uiGameOver);
    fields.Required("contentHolderCanvasGroup", contentHolderCanvasGroup);
    fields.Required("headerText", headerText);
    fields.Required("chestBoxIconHolder", chestBoxIconHolder);
    fields.Required("chestBoxIconImage", chestBoxIconImage);
    fields.Required("chestBoxClaimButton", chestBoxClaimButton);
    fields.Required("continueButton", continueButton);
    fields.Required("crossIcon", crossIcon);
    // The boss line adds its own fields to those of this component.
    boss.Describe(fields);
}

void UiTrialCompletePanel::OnStart() {
    uiGameOver->OnTrialEndEvent.Subscribe(this, [this](bool won) {
        if (won) Show();
    });
    // Stored as the boss falls, so that closing the game before the claim loses nothing.
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, [] {
        const bool isTrial = GameManager::Instance->gameModeManager->CurrentGameMode == GameMode::Trial;
        // The mode is tested first because asking for the last level needs a running trial, and &&
        // skips that question in other modes.
        if (isTrial && Trials().IsItLastLevelOfATrial()) Trials().OnGettingReward();
    });
}

void UiTrialCompletePanel::Show() {
    if (!Trials().IsItLastLevelOfATrial()) {
        return CommonStuffs::Instance->FadeIn({0, 0, 0}, blackoutSeconds, blackoutDelay,
                                              {this, [] { Trials().OnTrialLevelComplete(); }});
    }
    InItTrialHeaderText();
    boss.InItBossInfo();
    uiGameOver->ShowTitleAnimation(true, {this, &UiTrialCompletePanel::ShowContent}, titleRestY);
}

void UiTrialCompletePanel::InItTrialHeaderText() {
    const bool isLast = Trials().IsItLastLevelOfATrial();
    headerText->SetText(isLast ? "BOSS RUSH COMPLETE" : "COMPLETE");
    isLast ? continueButton->SetActive(false) : ShowContinueButton();
}

void UiTrialCompletePanel::ShowContinueButton() {
    chestBoxIconHolder->SetActive(false);
    continueButton->SetActive(true);
    AdvanceOnClick(continueButton);
}

// The content is activated before its fade, and the cross and chest start only once it is fully
// visible.
void UiTrialCompletePanel::ShowContent() {
    contentHolderCanvasGroup->SetActive(true);
    Tweens().Fade(contentHolderCanvasGroup, 1, fadeSeconds).Unscaled().OnComplete([this] {
        ShowCrossIcon();
        ShowChestPanel();
        CameraController::Instance->SwitchToOnlyUILayer();
    });
}

void UiTrialCompletePanel::ShowCrossIcon() {
    Tweens().Scale(crossIcon, 1, 1).WithEase(Ease::OutBack).Unscaled();
}

void UiTrialCompletePanel::ShowChestPanel() {
    // This is still the mode just beaten: storing the result did not change the trial's current
    // mode, so a Hard win shows the MEDIUM chest.
    const ChestBoxType type = Trials().GetCurrentActiveTrialMode().chestBoxType;
    chestBoxIconImage->SetSprite(TrialManager::ChestOf(type)->m_ChestBoxSprite);
    // The click is wired before the button grows. The chest takes 0.3 s and the pause 0.25 s, so
    // the button starts at 0.55 s and reaches full size at 0.75 s.
    AdvanceOnClick(chestBoxClaimButton);
    Tweens()
        .Sequence()
        .Append(Tweens().Scale(chestBoxIconHolder, 1, 0.3f).WithEase(Ease::OutBack, 3))
        .Wait(0.25f)
        .Append(Tweens().Scale(chestBoxClaimButton, 1, 0.2f).WithEase(Ease::Linear))
        .Unscaled();
}

void UiTrialCompletePanel::AdvanceOnClick(Ref<UiButton> button) {
    button->SetOnClick(this, [button] {
        // Cleared before advancing, because a second tap would complete a level again. After the
        // boss level the index is back at 0, so that tap would be taken as a win of the first
        // level and load the second.
        button->OnClick.Clear();
        Trials().OnTrialLevelComplete();
    });
}

}  // namespace duskline
