/*
 * Carries the flow shared by the shop's entries: a press leads to a free claim or a gold purchase,
 * and a reward is stored and animated. OnClickItem, ClaimItem and OnPurchaseResponse are virtual,
 * so derived entries change what a press or a payment does while the order here stays.
 * PurchaseItem takes the gold before it reports success, and AddResource stores the reward before
 * any icon flies.
 */
#include "lobby/shop/shop_item_ui.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/achievements/achievement_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/ui_common_header.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

/// Until the flying icons reach the header.
constexpr float countUpDelay = 1.5f;
constexpr float countUpSeconds = 0.3f;

}  // namespace

void ShopItemUI::Describe(Fields& fields) {
    fields.Optional("ItemButton", ItemButton);
    fields.Required("ItemName", ItemName);
    fields.Optional("ItemCostText", ItemCostText);
    fields.Required("AlertTracker", alertTracker);
    fields.Optional("CurrencyTypeToBuyWith", CurrencyTypeToBuyWith);
    fields.Optional("GoldCurrencyAmount", GoldCurrencyAmount);
    fields.Optional("UI_spawnAmount", UI_spawnAmount);
}

void ShopItemUI::OnStart() {
    // The handler names a virtual method, so the press reaches the override of the derived entry.
    if (ItemButton) ItemButton->SetOnClick(this, &ShopItemUI::OnClickItem);
    if (isPurchasableUsingGold()) ItemCostText->SetText(std::to_string(GoldCurrencyAmount));
}

void ShopItemUI::OnClickBuyItem() {
    isFree() ? ClaimItem() : PurchaseItem(GoldCurrencyAmount);
}

void ShopItemUI::PurchaseItem(int gold) {
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    const bool canPay = store->IsAmountAvailable(ResourceType::GoldBar, gold);
    if (canPay) store->SubtractResource(ResourceType::GoldBar, gold);
    // Also reports a refused payment, in which case no gold has been taken.
    OnPurchaseResponse(canPay);
}

void ShopItemUI::OnPurchaseResponse(bool success) {
    GameManager::Instance->achievementManager->OnResourcePurchaseResponse(success);
}

void ShopItemUI::AddResource(ResourceType resourceType, int amount, Vec3 position) {
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    const Ref<UILobbyManager> lobby = UILobbyManager::Instance;
    // Read before the store changes, as the counter has to restart from it: with 500 held and 200
    // added, the header is put back to 500, then after 1.5 s counts up to 700 over 0.3 s.
    const int before = store->AmountOf(resourceType);
    store->AddResource(resourceType, amount);
    lobby->uiInventoryGearManager->OnNewResourceAdded(resourceType, amount);

    const Ref<UICommonHeader> header = lobby->uICommonHeader;
    // A kind without a header counter is stored by now and needs no flight.
    if (!header->GetResourceView(resourceType)) return;
    header->SetValue(resourceType, before, 0);
    header->UpdateResourceView(resourceType, countUpSeconds, countUpDelay);
    const char* sound = resourceType == ResourceType::GoldBar ? AudioID::GoldCollect : AudioID::MoneyCollect;
    store->UISpawner->SpawnItems(resourceType, position, lobby->GetRewardCardTargetPoint(resourceType), UI_spawnAmount,
                                 {.onIndividualMoveComplete = {this, [sound] { PlaySound(sound); }}});
}

}  // namespace duskline
