/*
 * Keeps a shop deal's reward and availability in Preferences under keys ending in ID, and shows,
 * claims and renews it from there. SetNewResourceInfo stores a rolled reward, SetAvailable flips
 * the status and refreshes the shop's badges, and both redraw through ShowReward. A claim comes
 * from the plain button or from the ad callback, and both end in ClaimItem, which closes the deal
 * before it pays out.
 */
#include "lobby/shop/daily_deal_button.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/shop/shop_system.h"
#include "lobby/widgets/rv_button.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

constexpr float pulseScale = 1.07f;
constexpr float pulseSeconds = 0.9f;

}  // namespace

REGISTER_COMPONENT(DailyDealButton);

void DailyDealButton::Describe(Fields& fields) {
    ShopItemUI::Describe(fields);
    fields.Required("ID", ID);
    fields.Optional("isMoneyOrGoldbar", isMoneyOrGoldbar);
    fields.Optional("resourceTypeToClaim", resourceTypeToClaim);
    fields.Optional("ResourceAmount", ResourceAmount);
    fields.Optional("RvButton", RvButton);
    fields.Required("AvailableStatusHolder", AvailableStatusHolder);
    fields.Required("UnavailableStatusHolder", UnavailableStatusHolder);
    fields.Required("icon", icon);
    fields.Required("AnimatedIcon", AnimatedIcon);
    fields.Required("resourceAmountText", resourceAmountText);
}

void DailyDealButton::OnStart() {
    ShopItemUI::OnStart();
    // In a locked shop the deal gets no ad button setup, no pulse and no status.
    if (!ShopSystem::isShopUnlocked()) return;
    if (RvButton) RvButton->Init({this, &DailyDealButton::OnClaimRv}, RewardAdType::DailyDeal);
    Tweens().Scale(AnimatedIcon, pulseScale, pulseSeconds).WithEase(Ease::InOutSine).LoopForever(Loop::Yoyo);
    // Applies the stored state; a deal with no stored state counts as available, as the default is
    // 1.
    SetAvailable(isAvailable());
}

void DailyDealButton::SetNewResourceInfo(const ResourceInfo& reward) {
    Preferences::SetInt(itemEnumIndexKey(), static_cast<int>(reward.resourceType));
    Preferences::SetInt(itemAmountKey(), reward.Amount);
    ShowReward();
}

void DailyDealButton::SetAvailable(bool available) {
    Preferences::SetBool(availabilityKey(), available);
    if (ItemButton) ItemButton->SetInteractable(available);
    AvailableStatusHolder->SetActive(available);
    UnavailableStatusHolder->SetActive(!available);
    ShowReward();
    ShopSystem::Instance->UpdateItemAvailabilityAlert();
}

void DailyDealButton::ShowReward() {
    // A rolled reward replaces the values from the fields. A fixed deal keeps its own even if
    // something was stored for it.
    if (!isMoneyOrGoldbar && HasStoredReward()) {
        resourceTypeToClaim = static_cast<ResourceType>(Preferences::GetInt(itemEnumIndexKey()));
        ResourceAmount = Preferences::GetInt(itemAmountKey());
    }
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    icon->SetSprite(store->GetIcon(resourceTypeToClaim));
    AnimatedIcon->SetSprite(icon->GetSprite());
    ItemName->SetText(store->GetResourceData(resourceTypeToClaim).ResourceName);
    resourceAmountText->SetText(std::to_string(ResourceAmount));
}

void DailyDealButton::ClaimItem() {
    if (!isAvailable()) return;
    const Vec3 from = ScreenCentreOf(icon->GetTransform());
    // Closes the deal before paying, so that a repeated claim stops at the check above, and a shop
    // refresh during the payout already sees it as claimed.
    MakeUnavailable();
    AddResource(resourceTypeToClaim, ResourceAmount, from);
    // Flies one icon for whatever kind it is; AddResource flies icons just for kinds with a header
    // counter.
    GameManager::Instance->resourceManager->UISpawner->SpawnItems(
        resourceTypeToClaim, from, UILobbyManager::Instance->GetRewardCardTargetPoint(resourceTypeToClaim), 1,
        {.radius = 0, .onComplete = {this, [] { PlaySound(AudioID::ItemCollect); }}});
}

void DailyDealButton::OnClaimRv() {
    ClaimItem();
    StudioHelper::LogEvent(DV_Events::DAILY_DEAL_RV, "");
}

}  // namespace duskline
