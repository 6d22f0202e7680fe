/*
 * Shows the defeat screen when a trial level is lost, reports the loss, and reveals its items
 * before offering the way back. Stored progress and the selected trial are left alone, so the same
 * mode is still next and the lobby can scroll to the trial just lost.
 */
#include "economy/trials/ui_trial_fail_panel.h"

#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "economy/level_end/fade_revel_item.h"
#include "economy/level_end/ui_game_over.h"
#include "economy/trials/trial_manager.h"
#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(UiTrialFailPanel);

void UiTrialFailPanel::Describe(Fields& fields) {
    fields.Required("uiGameOver", uiGameOver);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("titleText", titleText);
    fields.Required("lobbyButton", lobbyButton);
    fields.Required("AllRevealItem", AllRevealItem);
    boss.Describe(fields);
}

void UiTrialFailPanel::OnStart() {
    uiGameOver->OnTrialEndEvent.Subscribe(this, [this](bool won) {
        if (!won) Show(true, 0, 0);
    });
}

void UiTrialFailPanel::Show(bool show, float duration, float delay) {
    if (GameManager::Instance->gameModeManager->CurrentGameMode == GameMode::Trial)
        ShowForTrialMode(show, duration, delay);
}

// Hiding switches the group off at once and ignores both times; it also returns before the event,
// so only showing the screen reports a failure.
void UiTrialFailPanel::ShowForTrialMode(bool show, float duration, float delay) {
    canvasGroup->SetActive(show);
    canvasGroup->SetAlpha(0);
    if (!show) return;
    const Ref<TrialManager> trials = GameManager::Instance->trialManager;
    trials->SendBossRushAnalyticsEvent(TrialEventType::Fail, trials->GetCurrentTrialLevelNo());
    boss.InItBossInfo();
    titleText->SetText("BOSS RUSH FAILED");
    lobbyButton->SetOnClick(this, &UiTrialFailPanel::ReturnToLobby);
    Tweens().Fade(canvasGroup, 1, duration).Delay(delay).Unscaled().OnComplete([this] { RevealItems(); });
}

// The last item carries the callback that brings in the button. With three items, 0 and 1 are
// shown plainly and 2 has the callback. The list must not be empty, or last is -1 and at() throws.
void UiTrialFailPanel::RevealItems() {
    const auto showButton = [this] { Tweens().Scale(lobbyButton, 1, 0.3f).WithEase(Ease::OutBack, 3).Unscaled(); };
    const int last = static_cast<int>(AllRevealItem.size()) - 1;
    for (int i = 0; i < last; ++i) AllRevealItem[i]->Show(i);
    AllRevealItem.at(last)->Show(last, {this, showButton});
}

void UiTrialFailPanel::ReturnToLobby() {
    lobbyButton->OnClick.Clear();
    const Ref<TrialManager> trials = GameManager::Instance->trialManager;
    // The callback is tied to the trial manager and captures nothing of this panel.
    GameManager::Instance->LoadLobby({trials, [trials] { trials->OpenTrialWindow(); }});
}

}  // namespace duskline
