/*
 * Presents a crate in a popup with its rolled rewards and passes the buy press back to that crate.
 * ShowPanel must come first, as it sets the crate that the rewards and the buy button use. The
 * crate then closes the panel after a paid purchase, or has it show a toast when gold runs short.
 * Opening hides the bottom bar and HideWindow brings it back.
 */
#include "lobby/shop/shop_item_info_panel.h"

#include "engine/ui/ui.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/shop/shop_item_crate_ui.h"
#include "lobby/widgets/popup_motion.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "lobby/widgets/ui_resource_view_base.h"

namespace duskline {

REGISTER_COMPONENT(ShopItemInfoPanel);

void ShopItemInfoPanel::Describe(Fields& fields) {
    fields.Required("popup", popup);
    fields.Required("body", body);
    fields.Required("PanelBGButton", PanelBGButton);
    fields.Required("CrossButton", CrossButton);
    fields.Required("BuyItemButton_GOLD", BuyItemButton_GOLD);
    fields.Required("ItemName", ItemName);
    fields.Required("ItemCostText_GOLD", ItemCostText_GOLD);
    fields.Required("ChestIcon", ChestIcon);
    fields.Required("RewardInfoHolder", RewardInfoHolder);
    fields.Required("rewardTemplate", rewardTemplate);
}

void ShopItemInfoPanel::Init() {
    PanelBGButton->SetOnClick(this, &ShopItemInfoPanel::HideWindow);
    CrossButton->SetOnClick(this, &ShopItemInfoPanel::HideWindow);
    // Reads shopItemUI at the press, so one binding serves whichever crate was shown last.
    BuyItemButton_GOLD->SetOnClick(this, [this] { shopItemUI->OnClickBuyItem(); });
}

void ShopItemInfoPanel::ShowPanel(Ref<ShopItemCrateUI> crate) {
    shopItemUI = crate;
    SetActive(true);
    ItemName->SetText(crate->ItemName->Text());
    BuyItemButton_GOLD->SetActive(crate->isPurchasableUsingGold());
    ItemCostText_GOLD->SetText(crate->ItemCostText->Text());
    ChestIcon->SetSprite(crate->chestData->m_ChestBoxSprite);
    ShowRewards();
    OpenPopup(popup, body);
    RevealPriceButton(BuyItemButton_GOLD);
    UILobbyManager::Instance->ToggleBottomTab(false);
}

void ShopItemInfoPanel::ShowRewards() {
    const ResourceList& rewards = shopItemUI->RollRewards();
    // Reuses the views and adds just the missing ones. After five rewards, a crate with three
    // fills the first three views and passes null to the other two.
    while (ResourceViews.size() < rewards.size())
        ResourceViews.push_back(Instantiate<UIRewardResourceView>(rewardTemplate, RewardInfoHolder));
    for (std::size_t i = 0; i < ResourceViews.size(); ++i)
        ResourceViews[i]->SetData(i < rewards.size() ? rewards[i] : nullptr);
}

void ShopItemInfoPanel::HideWindow() {
    SetActive(false);
    UILobbyManager::Instance->ToggleBottomTab(true);
}

void ShopItemInfoPanel::OnPurchaseNotAvailable() {
    Log::Info("Not available");
    // The panel stays open, so the same roll can still be bought.
    ShowToast(BuyItemButton_GOLD->GetTransform(), "NOT ENOUGH GOLD", {0, 110, 0});
}

}  // namespace duskline
