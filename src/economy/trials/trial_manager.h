#pragma once

#include "economy/chests/chest_data.h"
#include "economy/resources/resource_info.h"
#include "economy/trials/trial_data.h"

namespace duskline {

enum class TrialEventType { None, Start, Fail, Complete };

/// A finished trial's chest, already granted.
struct TrialReward {
    Asset<ChestData> chest;
    ResourceList rewards;
};

/// The boss rush: the stored progress of each trial, the one being played, and the chest it leaves for the lobby.
class TrialManager final : public Component {
public:
    Asset<TrialData> trialData;
    /// The level number from which the boss rush opens.
    int TrialUnlockLevel = 10;

    /// Brings the trials' locks and modes up to date with the player's progress.
    void Init();
    /// Whether the boss-rush tab should carry a badge.
    bool IsTrialAvailable() const;

    /// Makes it the running trial, at its first level, without loading that.
    void InitTrialOnly(int trialInfoIndex);
    void InitTrial(int trialInfoIndex);
    void LoadNextTrialLevel() const;
    /// Loads the next level; after the last, stores the mode as done and returns to the lobby.
    void OnTrialLevelComplete();
    /// Completes the running trial's mode without playing it.
    void AutoCompleteSelectedTrial();
    bool IsItLastLevelOfATrial() const;

    /// Stores the running mode as done and its chest as owed. The mode runs on until the lobby; a repeat adds nothing.
    void OnGettingReward();
    bool IsRewardAvailable() const;
    /// Rolls and grants the waiting chest, once.
    std::optional<TrialReward> PayPendingReward();
    /// Pays the waiting chest on the lobby's chest screen, and goes on to the boss-rush page.
    void ClaimBossRushReward();
    /// Opens the lobby's boss-rush page at the trial last played.
    void OpenTrialWindow() const;
    /// The chest that a mode of that kind pays.
    static Asset<ChestData> ChestOf(ChestBoxType type);

    /// Null before the first trial.
    std::shared_ptr<TrialInfo> GetCurrentTrialInfo() const;
    int GetCurrentTrialInfoIndex() const { return currentTrialInfoIndex; }
    TrialMode GetCurrentActiveTrialMode() const { return Running().GetCurrentTrialMode(); }
    /// The place of the level being played among the trial's own.
    int GetCurrentTrialLevelIndex() const { return currentTrialLevelIndex; }
    /// The campaign indices of the level being played and of the trial's boss level.
    int GetCurrentTrialLevelNo() const;
    int GetCurrentTrialBossLevelNo() const;
    LevelType GetTrialLevelType(int index) const;
    Asset<Sprite> GetBossSprite(BossType bossType) const { return trialData->GetIconForBoss(bossType); }

    void SendBossRushAnalyticsEvent(TrialEventType type, int bossRushLevelNo) const;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { Init(); }
    void Load();
    void FinishMode();
    void OnCollectButtonClicked();
    TrialInfo& Running() const;

    std::vector<int> allCurrentTrialModeIndexList;
    int currentTrialInfoIndex = -1;
    int currentTrialLevelIndex = 0;
};

}  // namespace duskline
