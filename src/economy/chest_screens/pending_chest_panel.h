#pragma once

#include "economy/chests/chest_data.h"

namespace duskline {

class UIChestSlotManager;
class UiButton;
class UiImage;
class UiText;

/// Offers a chest for which no slot is free: open it now, or lose it.
class PendingChestPanel final : public Component {
public:
    /// A new chest jumps into its slot from here.
    Ref<UiImage> ChestRenderer;

    void Init(Ref<UIChestSlotManager> slotManager);
    void ShowPanel(Asset<ChestData> chestData);
    /// With showNav, the bottom bar comes back.
    void HidePanel(bool showNav);

private:
    void Describe(Fields& fields) override;
    bool hasTimeToUnlock() const { return PendingChestData->GetUnlockTimeInSeconds() > 0; }
    void OnClickOpenNowButton();
    void OnClickLoseItButton();

    Ref<Transform> body;
    Ref<UiButton> OpenNowButton;
    Ref<UiButton> LoseItButton;
    Ref<SceneObject> OpenWithGoldbarPanel;
    Ref<SceneObject> OpenInstantlyPanel;
    Ref<UiText> InstantOpenCostText;

    Ref<UIChestSlotManager> uiChestSlotManager;
    Asset<ChestData> PendingChestData;
};

}  // namespace duskline
