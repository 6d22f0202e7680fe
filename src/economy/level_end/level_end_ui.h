#pragma once

#include "economy/level_end/level_complete_info.h"

namespace duskline {

class LeaderBoardManager;
class MissionStatManager;
class RewardMultiplier;
class UiGroup;
class UIWeaponAndChestboxPanel;

/// The screen after a campaign level: statistics and rewards, and after a win the leaderboard and the next gun.
class LevelEndUI final : public Component {
public:
    static inline Ref<LevelEndUI> Instance;

    /// A won level's first page is over.
    Event<> OnRewardsTakenEvent;

    /// Once per level.
    void ShowPanel(bool levelComplete, const LevelCompleteInfo& info);
    /// In real seconds. The screen takes touches until it has faded.
    void HidePanel(float duration, float delay);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override { ResetPanels(); }
    void ResetPanels();
    void OnRewardsPaid(bool wasMultiplied);
    Routine Leave(bool wasMultiplied);
    Routine GoToLeaderboardPanel(int stars);

    Ref<MissionStatManager> missionStatManager;
    Ref<RewardMultiplier> rewardMultiplier;
    Ref<LeaderBoardManager> leaderBoardManager;
    Ref<UIWeaponAndChestboxPanel> uiWeaponAndChestboxPanel;
    Ref<UiGroup> LevelEndPanelCG;
    Ref<UiGroup> StatAndRewardPanel;
    Ref<UiGroup> LeaderboardAndGunPanel;
    /// Without it a win goes to the lobby straight after the rewards.
    bool isLeaderboardActive = true;
    bool isLevelComplete = false;
};

}  // namespace duskline
