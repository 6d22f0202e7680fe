#pragma once

#include "economy/trials/trial_data.h"

namespace duskline {

class AlertTracker;
class TabWindow;
class TrialInfoPanel;
class UILock;
class UiScrollView;
class UiText;

/// The lobby's boss-rush page: the unlocked trials, and what unlocks the next. The list is built when first shown.
class UITrialManager final : public Component {
public:
    Ref<TrialInfoPanel> TrialPanel;

    void FocusOnLastPlayedTrial();
    void FocusOnTrialHolder(int index);

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnToggleTab(bool state);
    void Init();
    void ShowLockLine(const TrialInfo& trial);
    void SetAlert();

    Ref<TabWindow> tabWindow;
    Ref<UiScrollView> scrollRect;
    Asset<Template> holderTemplate;
    Ref<Transform> lockHolder;
    Ref<UiText> lockText;
    Ref<UILock> uiLock;
    Ref<AlertTracker> Alert;
    int holderCount = 0;
    bool isInitialized = false;
};

}  // namespace duskline
