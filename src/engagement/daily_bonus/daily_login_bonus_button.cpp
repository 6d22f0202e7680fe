/*
 * Shows one day's gift as a card and pays it out. The panel calls Setup to give the card its day
 * and state, and later ClaimBonus, which pays each reward, flies its icons and reports back so
 * that the panel can move on a day. The card keeps its own state for display, while the stored
 * progress belongs to the panel.
 */
#include "engagement/daily_bonus/daily_login_bonus_button.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/daily_bonus/daily_login_bonus.h"
#include "engine/ui/ui.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/ui_common_header.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

/// The header's counter waits for the flying icons.
constexpr float countDelay = 1.5f;
constexpr float countSeconds = 0.5f;
/// In pixels.
constexpr float currencyScatter = 60;

void FlyIcons(ResourceType type, Vec3 from, int count, float scatter, const char* arrivalSound) {
    const Ref<UIResourceSpawner> spawner = GameManager::Instance->resourceManager->UISpawner;
    IconFlight flight;
    flight.radius = scatter;
    // The callback is bound to the spawner and not to the card, whose panel starts to close half a
    // second after a claim.
    flight.onIndividualMoveComplete = {spawner, [arrivalSound] { PlaySound(arrivalSound); }};
    spawner->SpawnItems(type, from, UILobbyManager::Instance->GetRewardCardTargetPoint(type), count, flight);
}

}  // namespace

REGISTER_COMPONENT(DailyLoginBonusButton);

void BonusInfo::Describe(Fields& fields) {
    fields.Required("ResourceTypeToClaim", ResourceTypeToClaim);
    fields.Required("ResourceAmount", ResourceAmount);
    fields.Required("ResourceAmountText", ResourceAmountText);
    fields.Required("icon", icon);
    fields.Required("uiShiny", uiShiny);
}

void BonusInfo::ShowAmount(int multiplier) const {
    // Pads to two digits: an amount of 4 shows as 04, and as 08 when doubled.
    ResourceAmountText->SetText(Format("{:02}", ResourceAmount * multiplier));
}

void DailyLoginBonusButton::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("dayText", dayText);
    fields.Optional("UI_spawnAmount", UI_spawnAmount);
    fields.Required("ClaimedStatus", ClaimedStatus);
    fields.Required("UnclaimedStatus", UnclaimedStatus);
    fields.Required("BonusAvailableStatus", BonusAvailableStatus);
    fields.Required("BonusInfos", BonusInfos);
}

void DailyLoginBonusButton::Setup(Ref<DailyLoginBonus> owner, int position, bool available, bool claimed) {
    panel = owner;
    isBonusAvailable = available;
    hasClaimedBonus = claimed;
    button->SetOnClick(this, &DailyLoginBonusButton::OnClickBonusButton);
    // Positions count from 0 and the days shown from 1.
    dayText->SetText(Format("DAY - <size=50>{}</size>", position + 1));
    for (const BonusInfo& reward : BonusInfos) {
        reward.icon->SetSprite(GameManager::Instance->resourceManager->GetIcon(reward.ResourceTypeToClaim));
        reward.ShowAmount(1);
    }
    UpdateButtonStatus();
}

// Exactly one of the three status objects is active: the available state wins, and the claimed
// flag decides between the other two.
void DailyLoginBonusButton::UpdateButtonStatus() {
    BonusAvailableStatus->SetActive(isBonusAvailable);
    ClaimedStatus->SetActive(!isBonusAvailable && hasClaimedBonus);
    UnclaimedStatus->SetActive(!isBonusAvailable && !hasClaimedBonus);
    canvasGroup->SetInteractable(isBonusAvailable);
    for (const BonusInfo& reward : BonusInfos) reward.uiShiny->SetEnabled(isBonusAvailable);
}

void DailyLoginBonusButton::ClaimBonus(int bonusMultiplier) {
    // The card's flag says only that this is the current day. Whether a gift is waiting is known
    // to the panel, so both are tested.
    if (!isBonusAvailable || !panel->IsBonusAvailable()) return;
    for (const BonusInfo& reward : BonusInfos) {
        const Vec3 from = ScreenCentreOf(reward.icon->GetTransform());
        reward.ShowAmount(bonusMultiplier);
        AddResource(reward.ResourceTypeToClaim, reward.ResourceAmount * bonusMultiplier, from);
        // Flies one icon for each multiple, so 1 or 2, without scatter. Currency shown in the
        // header gets a second flight from AddResource.
        FlyIcons(reward.ResourceTypeToClaim, from, bonusMultiplier, 0, AudioID::ItemCollect);
    }
    // The state changes after the whole loop, so every reward of the day is paid, and before the
    // redraw, which then shows the card as claimed. The panel is told last because it clears the
    // availability tested at the top.
    isBonusAvailable = false;
    hasClaimedBonus = true;
    UpdateButtonStatus();
    panel->OnClaimBonus();
}

void DailyLoginBonusButton::AddResource(ResourceType type, int amount, Vec3 position) {
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    const Ref<UICommonHeader> header = UILobbyManager::Instance->uICommonHeader;
    // Read before the store changes, so that the header can be set back and count up. With 100
    // held and 50 added, it shows 100, waits 1.5 seconds, then counts to 150 in half a second.
    const int before = store->AmountOf(type);
    store->AddResource(type, amount);
    UILobbyManager::Instance->uiInventoryGearManager->OnNewResourceAdded(type, amount);
    // A type without a view in the header has been stored and reported by now; only the counting
    // and the second flight are skipped.
    if (!header->GetResourceView(type)) return;
    header->SetValue(type, before, 0);
    header->UpdateResourceView(type, countSeconds, countDelay);
    // The number of icons comes from UI_spawnAmount and does not depend on the amount paid.
    FlyIcons(type, position, UI_spawnAmount, currencyScatter,
             type == ResourceType::GoldBar ? AudioID::GoldCollect : AudioID::MoneyCollect);
}

}  // namespace duskline
