#pragma once

#include "economy/chests/chest_data.h"

namespace duskline {

class ChestSlot;
class RV_Button;
class UIChestSlotManager;
class UiButton;
class UiImage;
class UiShine;
class UiText;

/// How long a chest takes to unlock, for its start button: "2 HOURS", or "1H 30M" when the hours are not whole.
std::string UnlockTimeText(int seconds);

/// Shows a chest that is not ready: starts its timer, cuts it for an ad, or opens the chest for gold.
class ChestInfoPanel final : public Component {
public:
    Ref<UiButton> ChestUnlockStartButton;

    void Init(Ref<UIChestSlotManager> slotManager);
    void ShowPanel(Asset<ChestData> chestData, Ref<ChestSlot> chestSlot);
    void HideWindow();

private:
    void Describe(Fields& fields) override;
    void OnDisable() override { ResetAll(); }
    void ResetAll();
    void ShowChoices();
    void OnTimerTick(int seconds);
    void UpdateOpenNowCostText();
    void OnClickOpenNowButton(Ref<Transform> buttonTransform);
    void OnClickStartUnlockChestBoxButton();
    void ReduceTime();

    Ref<UiButton> PanelBGButton;
    Ref<UiButton> CrossButton;
    Ref<Transform> body;
    Ref<UiText> ChestName;
    Ref<UiText> contentsText;
    /// These two hold the look with the start button first, then the one without.
    std::vector<Ref<SceneObject>> chestHolders;
    std::vector<Ref<UiButton>> OpenNowButtons;
    std::vector<Ref<UiImage>> chestIcons;
    std::vector<Ref<UiText>> OpenNowCostTexts;
    Ref<SceneObject> TimerPanel;
    Ref<RV_Button> TimerRvButton;
    Ref<UiText> SkipTimeText;
    Ref<UiText> TimerText;
    Ref<UiShine> OpenNowShine_NoTimer;
    Ref<UiShine> OpenNowShine_WithTimer;
    Ref<UiShine> StartTimerShine;
    Ref<UiText> ChestUnlockStartText;
    Ref<SceneObject> AnotherUnlockIsInProcessMsgPanel;

    Ref<UIChestSlotManager> uiChestSlotManager;
    Asset<ChestData> CurrentChestData;
    /// Empty while the panel is closed.
    Ref<ChestSlot> CurrentChestSlot;
};

}  // namespace duskline
