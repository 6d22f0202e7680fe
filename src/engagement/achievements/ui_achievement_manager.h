#pragma once

#include "engagement/achievements/achievement_task_info.h"

namespace duskline {

class AlertTracker;
class TabWindow;
class UIAchievementItem;
class UiGroup;
class UiScrollView;

/// The achievements window, which covers the home tab, and the badge on the button that opens it.
class UIAchievementManager final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void SetupUI();
    void AddAchievementUI(const AchievementTaskPtr& taskInfo);
    void RemoveAchievementUI(Ref<UIAchievementItem> item);
    void RefreshUI(bool shouldSort);
    void SortAchievementsBasedOnCompletePercentage();
    void CheckIfShouldShowAlert();

    void OnClickAchievementButton();
    void OnClickClose();
    void OnToggleTab(bool state);
    void OnToggleWindow(bool state);
    void OnClickClaimReward(Ref<UIAchievementItem> item, AchievementTaskPtr taskInfo);

    Ref<TabWindow> mainMenuTabWindow;
    Ref<SceneObject> mapHolder;
    Ref<UiGroup> canvasGroup;
    Ref<UiScrollView> scrollRect;
    Asset<Template> rowTemplate;
    Ref<SceneObject> achievementPanelButton;
    Ref<AlertTracker> alertTracker;
    /// In the order they were added, whatever order they are shown in.
    std::vector<Ref<UIAchievementItem>> uiAchievementItemList;
    bool isOpen = false;
};

}  // namespace duskline
