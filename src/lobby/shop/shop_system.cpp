/*
 * Runs the shop page: daily deals on a 24-hour renewal, crate badges, the alerts and the
 * scrolling. OnStart subscribes to resource changes and calls BeginRenewal, which resumes the
 * timer or, in an unlocked shop, makes the first roll. When the timer finishes, OnDateChanged
 * rolls new rewards, makes the deals available and starts the timer again. isTimerRunningKey in
 * Preferences tells a later start which of these paths to take. A gold crate purchase hides the
 * page through OnOpenShopChestBox until the chest screen reports the collection.
 */
#include "lobby/shop/shop_system.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/chest_screens/ui_chest_open_panel.h"
#include "economy/chests/chest_system.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/shop/daily_deal_button.h"
#include "lobby/shop/shop_item_crate_ui.h"
#include "lobby/shop/shop_item_info_panel.h"
#include "lobby/widgets/scroll_motion.h"
#include "lobby/widgets/ui_lock.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/time/system_timer.h"

namespace duskline {
namespace {

constexpr char TwentyFourHourTimerKey[] = "shopsystem_twentyfourhourtimer_key";
constexpr char isTimerRunningKey[] = "shopsystem_timerrunning_key";
constexpr int renewalSeconds = 24 * 60 * 60;
constexpr int firstCrateLevel = 31;
// Splits DailyDealButtons by index: 0 and 1 are not rolled here, 2 and 3 share one roll, and 4 to
// 7 take the ad roll.
constexpr int firstRolledDeal = 2;
constexpr int firstAdDeal = 4;
constexpr int dealCount = 8;
// Must cover the larger group: 8 - 4 = 4 ad deals. With fewer rewards, at() would throw.
constexpr int rewardsPerRoll = 4;
constexpr float stripDelay = 0.35f;
constexpr float stripSeconds = 0.65f;

bool AreCratesOpen() {
    return LevelProgressionManager::LevelNumber() >= firstCrateLevel;
}

ResourceList RollDeals(int chestIndex, const std::vector<ResourceType>& excluded) {
    const Ref<ChestSystem> chests = GameManager::Instance->chestSystem;
    // Works on a copy, so that the changed limit does not reach the chest's own data.
    ChestData pool = *chests->GetChestData(chestIndex);
    pool.resourceLimit = rewardsPerRoll;
    return chests->GetRewardInfos(pool, excluded);
}

void CallAll(const std::vector<BoundCall>& calls) {
    for (const BoundCall& call : calls) call();
}

}  // namespace

REGISTER_COMPONENT(ShopSystem);

void ShopSystem::Describe(Fields& fields) {
    fields.Required("shopView", shopView);
    fields.Required("scrollRect", scrollRect);
    fields.Required("CrateSection", CrateSection);
    fields.Required("shopItemInfoPanel", shopItemInfoPanel);
    fields.Required("uiLock", uiLock);
    fields.Required("TwentyFourHourTimer", TwentyFourHourTimer);
    fields.Required("TwentyFourHourTimerText", TwentyFourHourTimerText);
    fields.Required("DailyDealButtons", DailyDealButtons);
    fields.Required("CrateUIButtons", CrateUIButtons);
    fields.Required("strip", strip);
    fields.Optional("beforeStripScroll", beforeStripScroll);
    fields.Optional("afterStripScroll", afterStripScroll);
}

bool ShopSystem::isShopUnlocked() {
    return LevelProgressionManager::LevelNumber() >= GameManager::Instance->StoreUnlockingLevel;
}

void ShopSystem::OnStart() {
    const Ref<GameManager> game = GameManager::Instance;
    shopItemInfoPanel->Init();
    shopView->OnToggleEvent.Subscribe(this, &ShopSystem::OnToggleView);
    game->resourceManager->OnResourceAmountChangeEvent.Subscribe(this,
                                                                 [this](ResourceInfoPtr) { UpdateShopItemUis(); });
    BeginRenewal();
    UpdateItemAvailabilityAlert();
    uiLock->ShowForLevel(game->StoreUnlockingLevel);
    CrateSection->SetActive(AreCratesOpen());
}

void ShopSystem::BeginRenewal() {
    TwentyFourHourTimer->SetSaveKey(TwentyFourHourTimerKey);
    // Subscribes before any start of the timer, so that a finish or tick raised by the start is
    // handled.
    TwentyFourHourTimer->OnTimeFinished.Subscribe(this, &ShopSystem::OnDateChanged);
    TwentyFourHourTimer->OnTimerTick.Subscribe(
        this, [this](int, const std::string& text) { TwentyFourHourTimerText->SetText(text); });
    if (Preferences::GetInt(isTimerRunningKey) == 1) {
        StartTimer();
    } else if (isShopUnlocked()) {
        OnShopUnlocked();
    }
}

void ShopSystem::OnShopUnlocked() {
    TwentyFourHourTimer->ForceCancelTimer();
    OnDateChanged();
}

void ShopSystem::OnDateChanged() {
    // Stays false during the roll. If that is cut short, the next start finds no running timer and
    // renews again.
    Preferences::SetBool(isTimerRunningKey, false);
    SetNewResourceInfo();
    for (const auto& deal : DailyDealButtons) deal->MakeAvailable();
    StartTimer();
}

void ShopSystem::StartTimer() {
    Preferences::SetBool(isTimerRunningKey, true);
    TwentyFourHourTimer->SetTimeOnly(renewalSeconds);
    TwentyFourHourTimer->StartTimer();
    // The first ad deal stands for all four. It has no reward when a running timer is resumed
    // without a stored ad roll, and just the ad deals are filled then; after OnDateChanged the
    // roll is already there.
    if (!DailyDealButtons.at(firstAdDeal)->HasStoredReward()) SetRV_ResourceInfo();
}

// Deletes no file: it stops the timer and clears the running flag, while the deals keep their
// stored rewards. The next OnStart then renews if the shop is unlocked.
void ShopSystem::RemoveSaveFile() {
    TwentyFourHourTimer->ForceCancelTimer();
    Preferences::SetBool(isTimerRunningKey, false);
}

void ShopSystem::SetNewResourceInfo() {
    const ResourceList rewards = RollDeals(chest_index::loot, {ResourceType::GoldBar, ResourceType::Money});
    // Deal 2 takes reward 0 and deal 3 takes reward 1; the rest of the roll is left over.
    for (int i = firstRolledDeal; i < firstAdDeal; ++i)
        DailyDealButtons.at(i)->SetNewResourceInfo(*rewards.at(i - firstRolledDeal));
    SetRV_ResourceInfo();
}

void ShopSystem::SetRV_ResourceInfo() {
    const ResourceList rewards = RollDeals(chest_index::adDeal, {});
    for (int i = firstAdDeal; i < dealCount; ++i)
        DailyDealButtons.at(i)->SetNewResourceInfo(*rewards.at(i - firstAdDeal));
}

void ShopSystem::UpdateItemAvailabilityAlert() {
    if (!isShopUnlocked()) return;
    // Sets a badge on each item that beckons, and the alert of the whole group if at least one
    // does; an empty group gives no alert.
    const auto showBadges = [](const auto& items, AlertType type, auto beckons) {
        for (const auto& item : items) item->alertTracker->SetAlertForced(beckons(item));
        GameManager::Instance->Alert_Manager->SetAlert(type, std::ranges::any_of(items, beckons));
    };
    showBadges(CrateUIButtons, AlertType::CHEST_GOLD_OPEN_AVAILABLE,
               [](const auto& crate) { return AreCratesOpen() && crate->IsAffordable(); });
    showBadges(DailyDealButtons, AlertType::DAILY_DEAL_AVAILABLE, [](const auto& deal) { return deal->isAvailable(); });
}

void ShopSystem::UpdateShopItemUis() {
    UpdateItemAvailabilityAlert();
    for (const auto& crate : CrateUIButtons) crate->UpdateCreditInfo();
}

void ShopSystem::ScrollMove(bool isBottom, float duration, float delay) {
    // Stops the earlier scroll, which would otherwise pull the list against the new one.
    listScroll.Kill();
    listScroll = ScrollVertically(scrollRect, isBottom ? 0 : 1, duration).Delay(delay);
}

void ShopSystem::OnToggleView(bool shown) {
    UILobbyManager::Instance->ToggleBottomTab(true);
    if (!shown) return;
    CallAll(beforeStripScroll);
    stripScroll.Kill();
    stripScroll = ScrollHorizontally(strip, 0, stripSeconds).WithEase(Ease::Linear).Delay(stripDelay);
    stripScroll.OnComplete([this] { CallAll(afterStripScroll); });
    StudioHelper::AnalyticsLogEvent(DV_Events::STORE_CLICK, "");
}

void ShopSystem::OnOpenShopChestBox() {
    shopView->SetActive(false);
    UILobbyManager::Instance->uIChestOpenPanel->OnCollectEvent.Subscribe(this, &ShopSystem::OnChestClaimComplete);
}

void ShopSystem::OnChestClaimComplete() {
    // Listens for one collection; a chest opened elsewhere must not bring the shop back.
    UILobbyManager::Instance->uIChestOpenPanel->OnCollectEvent.UnsubscribeAll(this);
    shopView->SetActive(true);
}

}  // namespace duskline
