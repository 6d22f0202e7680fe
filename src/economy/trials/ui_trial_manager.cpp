/*
 * Drives the boss-rush tab: its level lock, its alert badge and its scrolling list of trials. The
 * list is built when the tab is first shown, while the badge is refreshed at start and whenever
 * combat power changes. Focusing on a trial depends on the number of holders built, so the tab has
 * to be shown first.
 */
#include "economy/trials/ui_trial_manager.h"

#include "core/combat_power/cp_manager.h"
#include "core/game_manager.h"
#include "economy/trials/trial_info_panel.h"
#include "economy/trials/trial_manager.h"
#include "economy/trials/ui_trial_holder.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/tabs/tab_window.h"
#include "lobby/widgets/scroll_motion.h"
#include "lobby/widgets/ui_lock.h"
#include "toolkit/foundations/utility.h"
#include "toolkit/widgets/ui_hide_offscreen.h"

namespace duskline {
namespace {

constexpr float focusSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(UITrialManager);

void UITrialManager::Describe(Fields& fields) {
    fields.Required("tabWindow", tabWindow);
    fields.Required("scrollRect", scrollRect);
    fields.Required("holderTemplate", holderTemplate);
    fields.Required("lockHolder", lockHolder);
    fields.Required("lockText", lockText);
    fields.Required("uiLock", uiLock);
    fields.Required("Alert", Alert);
    fields.Required("TrialPanel", TrialPanel);
}

void UITrialManager::OnStart() {
    const Ref<GameManager> game = GameManager::Instance;
    // Locks and modes are refreshed before SetAlert asks whether a trial is available.
    game->trialManager->Init();
    tabWindow->OnToggleEvent.Subscribe(this, &UITrialManager::OnToggleTab);
    game->cP_Manager->OnCombatPowerChangeEvent.Subscribe(this, [this](int, int) { SetAlert(); });
    uiLock->ShowForLevel(game->trialManager->TrialUnlockLevel);
    SetAlert();
}

// The badge needs both a current difficulty of Hard or VeryHard and an unlocked trial worth
// playing.
void UITrialManager::SetAlert() {
    const DifficultyType difficulty = GameManager::Instance->cP_Manager->GetDifficultyType();
    const bool isStruggling = difficulty == DifficultyType::Hard || difficulty == DifficultyType::VeryHard;
    Alert->SetAlertForced(isStruggling && GameManager::Instance->trialManager->IsTrialAvailable());
}

void UITrialManager::OnToggleTab(bool state) {
    if (!state) return;
    // The exchange returns the old flag, so the holders are built on the first showing only.
    if (!std::exchange(isInitialized, true)) Init();
    scrollRect->SetVerticalPosition(1);
}

void UITrialManager::Init() {
    const TrialData& data = *GameManager::Instance->trialManager->trialData;
    for (const auto& trial : data.TrialInfoList) {
        // The list ends at the first locked trial, which gets the lock line, and later trials are
        // not shown. Because none is skipped before that, holderCount matches each trial's index
        // in TrialInfoList, which the holder later uses to start it.
        if (!trial->IsUnlocked) return ShowLockLine(*trial);
        const auto holder = Instantiate<UITrialHolder>(holderTemplate, scrollRect->Content()->GetTransform());
        holder->Init(holderCount++, trial, data.GetIconForBoss(trial->bossType));
        holder->Get<UIHideOffscreen>()->Init(scrollRect, scrollRect->Viewport());
    }
    lockHolder->SetActive(false);
}

void UITrialManager::ShowLockLine(const TrialInfo& trial) {
    lockHolder->MakeLastSibling();
    // The index counts from 0 and the text from 1: a boss level at index 7 reads "Clear level 08
    // to unlock".
    lockText->SetText(Format("Clear level {:02} to unlock", trial.trialLevels.back().levelIndex + 1));
}

void UITrialManager::FocusOnLastPlayedTrial() {
    FocusOnTrialHolder(GameManager::Instance->trialManager->GetCurrentTrialInfoIndex());
}

void UITrialManager::FocusOnTrialHolder(int index) {
    // The last holder needs the very end of the list, or it would be cut off.
    const auto last = static_cast<float>(std::max(holderCount - 1, 1));
    // Position 1 is the top and 0 the end. With five holders last is 4, so index 1 scrolls to 0.75
    // and index 4 to 0. The minimum of 1 for last keeps the range from being empty when there is a
    // single holder.
    ScrollVertically(scrollRect, Utility::Map(static_cast<float>(index), 0, last, 1, 0), focusSeconds);
}

}  // namespace duskline
