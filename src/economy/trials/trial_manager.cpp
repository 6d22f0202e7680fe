/*
 * Runs a trial from its first level to its stored result and pays the chest afterwards in the
 * lobby. Two indices, the running trial and the level within it, drive nearly everything here, so
 * a trial must be selected before its levels or mode are asked for. Finishing a mode writes the
 * owed chest and the next mode to storage, then updates the trial in memory and loads the lobby.
 * Paying the chest is a separate step that relies only on the stored key, not on a running trial.
 */
#include "economy/trials/trial_manager.h"

#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "core/loading/scene_loader.h"
#include "core/progression/level_progression_manager.h"
#include "economy/chest_screens/ui_chest_open_panel.h"
#include "economy/chests/chest_system.h"
#include "economy/resources/inventory_manager.h"
#include "economy/trials/ui_trial_manager.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/settings/setting_menu.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

// Holds one next-mode index for each trial, matched by position in TrialInfoList, so reordering
// the trials would hand their progress to one another.
constexpr char trialDataSaveKey[] = "DV_TrialDataSave";
/// The ChestBoxType that a finished trial still owes; absent when none does.
constexpr char pendingChestKey[] = "DV_TrialPendingChest";
/// Seconds into the chest screen at which the header goes.
constexpr float headerHideDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(TrialManager);

void TrialManager::Describe(Fields& fields) {
    fields.Required("TrialData", trialData);
    fields.Optional("TrialUnlockLevel", TrialUnlockLevel);
}

// The trials are built first because Load sizes the progress list by their number.
void TrialManager::OnCreate() {
    trialData->SetupTrialLevels();
    Load();
}

void TrialManager::Load() {
    allCurrentTrialModeIndexList = Records::Load<std::vector<int>>(trialDataSaveKey).value_or(std::vector<int>());
    // Trials without a stored entry start at mode 0, and entries beyond the last trial are
    // dropped.
    allCurrentTrialModeIndexList.resize(trialData->TrialInfoList.size());
    // The upper bound is modeCount itself, not the last index, since 3 means that all three modes
    // are done.
    for (int& mode : allCurrentTrialModeIndexList) mode = std::clamp(mode, 0, TrialInfo::modeCount);
}

void TrialManager::Init() {
    trialData->Init(allCurrentTrialModeIndexList, LevelProgressionManager::IncrementalCurrentLevel());
}

bool TrialManager::IsTrialAvailable() const {
    if (TrialUnlockLevel >= LevelProgressionManager::LevelNumber()) return false;
    // A trial with only its hardest mode left does not nag.
    return std::ranges::any_of(trialData->TrialInfoList, [](const auto& trial) {
        // Index 0 or 1 counts; 2 (only VeryHard left) and 3 (all done) do not.
        return trial->IsUnlocked && trial->CurrentActiveTrialIndex < TrialInfo::modeCount - 1;
    });
}

// Needs a selected trial: the initial index of -1 makes at() throw. GetCurrentTrialInfo is the one
// to call when there may be none.
TrialInfo& TrialManager::Running() const {
    return *trialData->TrialInfoList.at(currentTrialInfoIndex);
}

std::shared_ptr<TrialInfo> TrialManager::GetCurrentTrialInfo() const {
    return currentTrialInfoIndex < 0 ? nullptr : trialData->TrialInfoList.at(currentTrialInfoIndex);
}

int TrialManager::GetCurrentTrialLevelNo() const {
    return Running().trialLevels.at(currentTrialLevelIndex).levelIndex;
}

int TrialManager::GetCurrentTrialBossLevelNo() const {
    return Running().trialLevels.back().levelIndex;
}

LevelType TrialManager::GetTrialLevelType(int index) const {
    return Running().trialLevels.at(index).levelType;
}

bool TrialManager::IsItLastLevelOfATrial() const {
    // In a trial of four levels this turns true at index 3, as 3 + 1 >= 4.
    return currentTrialLevelIndex + 1 >= std::ssize(Running().trialLevels);
}

// Both indices are set before the event is sent, because the event reads the boss, difficulty and
// level from them. The lobby is tested for null, so this also works where no lobby exists.
void TrialManager::InitTrialOnly(int trialInfoIndex) {
    currentTrialInfoIndex = trialInfoIndex;
    currentTrialLevelIndex = 0;
    GameManager::Instance->gameModeManager->CurrentGameMode = GameMode::Trial;
    if (UILobbyManager::Instance) UILobbyManager::Instance->HideHeader();
    SendBossRushAnalyticsEvent(TrialEventType::Start, GetCurrentTrialLevelNo());
}

void TrialManager::InitTrial(int trialInfoIndex) {
    InitTrialOnly(trialInfoIndex);
    LoadNextTrialLevel();
}

// Loads whatever the level index points at; moving that index on is the caller's job.
void TrialManager::LoadNextTrialLevel() const {
    GameManager::Instance->levelProgressionManager->sceneLoader->UnloadAllScene();
    GameManager::Instance->LoadLevel(GetCurrentTrialLevelNo());
}

void TrialManager::OnTrialLevelComplete() {
    if (IsItLastLevelOfATrial()) {
        // Sent before FinishMode, which moves the trial to its next mode and resets the level
        // index; afterwards the event would report the wrong difficulty and level.
        SendBossRushAnalyticsEvent(TrialEventType::Complete, GetCurrentTrialLevelNo());
        return FinishMode();
    }
    ++currentTrialLevelIndex;
    LoadNextTrialLevel();
}

void TrialManager::AutoCompleteSelectedTrial() {
    FinishMode();
}

// Works from the trial's in-memory mode and leaves that unchanged, which is why a repeat writes
// the same values. With mode 1 running, each call stores MEDIUM as owed and 2 as next. A trial
// with all modes done returns early and owes no chest.
void TrialManager::OnGettingReward() {
    const TrialInfo& trial = Running();
    if (trial.CurrentActiveTrialIndex >= TrialInfo::modeCount) return;
    Preferences::SetInt(pendingChestKey, static_cast<int>(trial.GetCurrentTrialMode().chestBoxType));
    allCurrentTrialModeIndexList[currentTrialInfoIndex] = trial.CurrentActiveTrialIndex + 1;
    Records::Save(trialDataSaveKey, allCurrentTrialModeIndexList);
}

void TrialManager::FinishMode() {
    OnGettingReward();
    // Only here does the running trial take over the stored mode. Until then, screens shown after
    // the win still read the mode just beaten and its chest.
    Running().CurrentActiveTrialIndex = allCurrentTrialModeIndexList[currentTrialInfoIndex];
    currentTrialLevelIndex = 0;
    GameManager::Instance->LoadLobby();
}

bool TrialManager::IsRewardAvailable() const {
    return Preferences::Has(pendingChestKey);
}

std::optional<TrialReward> TrialManager::PayPendingReward() {
    if (!IsRewardAvailable()) return std::nullopt;
    const auto chests = GameManager::Instance->chestSystem;
    const auto type = static_cast<ChestBoxType>(Preferences::GetInt(pendingChestKey));
    // The key is removed before the rewards are rolled and added, so a second call finds nothing
    // to pay.
    Preferences::Delete(pendingChestKey);

    TrialReward reward{ChestOf(type)};
    reward.rewards = chests->GetRewardInfos(*reward.chest);
    GameManager::Instance->inventoryManager->AddResources(reward.rewards);
    return reward;
}

Asset<ChestData> TrialManager::ChestOf(ChestBoxType type) {
    return GameManager::Instance->chestSystem->GetChestData(ChestSystem::GetChestIndex(type));
}

// The resources are already in the inventory when the chest screen opens; collecting only closes
// the sequence. Without a waiting chest it returns before touching the lobby.
void TrialManager::ClaimBossRushReward() {
    const std::optional<TrialReward> reward = PayPendingReward();
    if (!reward) return;
    const Ref<UILobbyManager> lobby = UILobbyManager::Instance;
    lobby->uiInventoryGearManager->OnNewResourceAdded(reward->rewards);
    lobby->uIChestOpenPanel->Show(reward->chest, reward->rewards);
    lobby->uIChestOpenPanel->OnCollectEvent.Subscribe(this, &TrialManager::OnCollectButtonClicked);
    lobby->Tweens().DelayedCall(headerHideDelay, [lobby] {
        lobby->HideHeader();
        GameManager::Instance->settingMenu->ToggleSettingsButton(false);
    });
}

void TrialManager::OnCollectButtonClicked() {
    // The subscription lasts for one claim; left in place, a later collect on the same panel would
    // open the boss-rush page again.
    UILobbyManager::Instance->uIChestOpenPanel->OnCollectEvent.UnsubscribeAll(this);
    OpenTrialWindow();
    UILobbyManager::Instance->ShowHeader();
}

void TrialManager::OpenTrialWindow() const {
    // The tab opens before the focus is set: its list is built on first showing and scrolls to the
    // top on each showing, which would undo an earlier focus.
    UILobbyManager::Instance->OpenBottomTabWindow(BottomTabType::BossRush);
    UILobbyManager::Instance->uITrialManager->FocusOnLastPlayedTrial();
}

// Needs a running trial even for None, since the boss and difficulty are read before the switch.
void TrialManager::SendBossRushAnalyticsEvent(TrialEventType type, int bossRushLevelNo) const {
    const int played = LevelProgressionManager::IncrementalCurrentLevel();
    const std::string boss = ToLower(EnumName(Running().bossType));
    const std::string difficulty = ToLower(EnumName(GetCurrentActiveTrialMode().difficultyType));
    switch (type) {
        case TrialEventType::Start:
            return StudioHelper::AnalyticsBossRushStart(AnalyticsText(played), AnalyticsText(bossRushLevelNo), boss,
                                                        difficulty);
        case TrialEventType::Fail:
            return StudioHelper::AnalyticsBossRushFail(AnalyticsText(played), AnalyticsText(bossRushLevelNo), boss,
                                                       difficulty);
        case TrialEventType::Complete:
            return StudioHelper::AnalyticsBossRushComplete(AnalyticsText(played), AnalyticsText(bossRushLevelNo), boss,
                                                           difficulty);
        case TrialEventType::None: return;
    }
}

}  // namespace duskline
