/*
 * Gives all crates one shared window: Init binds its buttons, and ShowPanel then points it at the
 * crate to show and sell.
 */
#pragma once

#include "engine/engine.h"

namespace duskline {

class ShopItemCrateUI;
class UIRewardResourceView;
class UiButton;
class UiGroup;
class UiImage;
class UiText;

/// Shows exactly what a crate will give, and sells it.
class ShopItemInfoPanel final : public Component {
public:
    void Init();
    /// Rolls the crate anew.
    void ShowPanel(Ref<ShopItemCrateUI> crate);
    void HideWindow();
    void OnPurchaseNotAvailable();

private:
    void Describe(Fields& fields) override;
    void ShowRewards();

    Ref<UiGroup> popup;
    Ref<Transform> body;
    Ref<UiButton> PanelBGButton;
    Ref<UiButton> CrossButton;
    Ref<UiButton> BuyItemButton_GOLD;
    Ref<UiText> ItemName;
    Ref<UiText> ItemCostText_GOLD;
    Ref<UiImage> ChestIcon;
    Ref<Transform> RewardInfoHolder;
    Asset<Template> rewardTemplate;
    // Grows to the longest reward list so far and is reused.
    std::vector<Ref<UIRewardResourceView>> ResourceViews;
    // Empty until the first ShowPanel, and kept after HideWindow.
    Ref<ShopItemCrateUI> shopItemUI;
};

}  // namespace duskline
