#pragma once

#include "economy/level_end/level_complete_info.h"

namespace duskline {

class LevelEndUI;
class LevelEndTitle;
class UICommonHeader;
class UIWeaponAndChestboxPanel;

/// Runs the end of a level: the title, the right screen for the game mode, and the way on.
class UIGameOver final : public Component {
public:
    /// A boss-rush level has ended and its last moments have played out; with whether it was won.
    Event<bool> OnTrialEndEvent;

    /// GameModeManager binds the pair for the current mode to the level's events.
    void OnNormalModeLevelComplete();
    void OnLevelFailEvent();
    void OnTrialModeLevelComplete();
    void OnTrialModeLevelFail();

    /// Plays the title; after a while it starts up towards that anchored height, and calls back.
    void ShowTitleAnimation(bool isVictory, Callback<> onComplete, float targetYPos);
    void HideTitle();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void ShowLevelEndPanel(bool levelComplete);
    void HoldBackRewards();
    void OnChestBoxClaim(bool isWeaponClaim);
    void FinalCompletionAct();

    Ref<LevelEndTitle> title;
    Ref<LevelEndUI> levelEndUI;
    Ref<UIWeaponAndChestboxPanel> uiWeaponAndChestboxPanel;
    Ref<UICommonHeader> uiCommonHeader;
    LevelCompleteInfo levelCompleteInfo;
};

}  // namespace duskline
