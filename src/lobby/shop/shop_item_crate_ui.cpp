/*
 * Sells a chest for gold bars or hands it out for enough tags, and keeps the rolled rewards until
 * it opens. With enough tags, a press spends them, rolls and opens the chest directly. Otherwise
 * the press shows the info panel, which rolls the rewards for display, and a purchase through it
 * comes back to OnPurchaseResponse and opens that same roll. RollRewards must therefore run before
 * each OpenChest.
 */
#include "lobby/shop/shop_item_crate_ui.h"

#include "core/game_manager.h"
#include "economy/chest_screens/ui_chest_open_panel.h"
#include "economy/chests/chest_system.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/shop/shop_item_info_panel.h"
#include "lobby/shop/shop_system.h"

namespace duskline {

REGISTER_COMPONENT(ShopItemCrateUI);

void ShopItemCrateUI::Describe(Fields& fields) {
    ShopItemUI::Describe(fields);
    fields.Required("ChestData", chestData);
    fields.Required("chestIcon", chestIcon);
    fields.Optional("canBeClaimedWithCredit", canBeClaimedWithCredit);
    fields.Optional("maxWayfarerTagAmount", maxWayfarerTagAmount);
    fields.Optional("creditInfo", creditInfo);
    fields.Optional("unlockProgressSlider", unlockProgressSlider);
    fields.Optional("FreeState", FreeState);
    fields.Optional("NormalState", NormalState);
}

void ShopItemCrateUI::OnStart() {
    ShopItemUI::OnStart();
    chestIcon->SetSprite(chestData->m_ChestBoxSprite);
}

// The reference points to this crate's own list, which the next roll or OpenChest replaces.
const ResourceList& ShopItemCrateUI::RollRewards() {
    ResourceInfos = GameManager::Instance->chestSystem->GetRewardInfos(*chestData);
    return ResourceInfos;
}

bool ShopItemCrateUI::claimFree() const {
    return Store().IsAmountAvailable(ResourceType::WayfarerTag, maxWayfarerTagAmount);
}

bool ShopItemCrateUI::IsAffordable() const {
    return isAvailableToBeClaimedWithCredit() ||
           (isPurchasableUsingGold() && Store().IsAmountAvailable(ResourceType::GoldBar, GoldCurrencyAmount));
}

void ShopItemCrateUI::UpdateCreditInfo() {
    // A crate that takes credit needs all four optional references below; others skip them.
    if (!canBeClaimedWithCredit) return;
    const int tags = Store().AmountOf(ResourceType::WayfarerTag);
    creditInfo->SetText(Format("{}/{} FREE CRATE", tags, maxWayfarerTagAmount));
    // 120 tags of 300 give 0.4. The divisor must not be zero.
    unlockProgressSlider->SetValue(static_cast<float>(tags) / static_cast<float>(maxWayfarerTagAmount));
    FreeState->SetActive(claimFree());
    NormalState->SetActive(!claimFree());
}

void ShopItemCrateUI::OnClickItem() {
    // The chest screen takes a frame to cover the shop.
    if (UILobbyManager::Instance->uIChestOpenPanel->IsShown()) return;
    if (!isAvailableToBeClaimedWithCredit()) return ShopSystem::Instance->shopItemInfoPanel->ShowPanel(this);
    Store().SubtractResource(ResourceType::WayfarerTag, maxWayfarerTagAmount);
    RollRewards();
    // Calls the base version by name: the override here would open the chest itself, and the line
    // below would open it again with an empty list.
    ShopItemUI::OnPurchaseResponse(true);
    OpenChest();
}

void ShopItemCrateUI::OnPurchaseResponse(bool success) {
    ShopItemUI::OnPurchaseResponse(success);
    const Ref<ShopSystem> shop = ShopSystem::Instance;
    if (!success) return shop->shopItemInfoPanel->OnPurchaseNotAvailable();
    shop->shopItemInfoPanel->HideWindow();
    OpenChest();
    shop->OnOpenShopChestBox();
}

void ShopItemCrateUI::OpenChest() {
    // Empties the stored list while passing it on, so that one roll is handed out once.
    GameManager::Instance->chestSystem->OpenChestBox(chestData, std::exchange(ResourceInfos, {}));
}

}  // namespace duskline
