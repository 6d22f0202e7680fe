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
    /// A won level's first page is over.
    Event<> OnRewardsTakenEvent;

    /// Once per level.
    void ShowPanel(bool levelComplete, const LevelCompleteInfo& info);

private:
    void Describe(Fields& fields) override;
    void OnRewardsPaid(bool wasMultiplied);
    Routine Leave(bool wasMultiplied);
    Routine ShowLeaderboardPage(int stars);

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
