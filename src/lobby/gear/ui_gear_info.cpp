/*
 * Runs the panel that shows one gear item and lets the player equip, upgrade or recycle it.
 * ShowGearInfoPanel takes a card and fills the panel from its item through InIt, which runs again
 * after an upgrade. currentResourceInfo doubles as the sign that the panel is open: hiding clears
 * it, and the upgrade and recycle handlers stop when it is null. An upgrade that is too dear goes
 * to the missing-resource panel, which calls the same handler again once the shortfall is granted.
 * The buttons do nothing until AddButtonEvents has run.
 */
#include "lobby/gear/ui_gear_info.h"

#include "core/game_manager.h"
#include "economy/gear/gear_rules.h"
#include "economy/gear/gears_manager.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/dialogs/ui_get_missing_resource.h"
#include "lobby/dialogs/ui_lobby_common_canvas.h"
#include "lobby/gear/ui_gear_holder.h"
#include "lobby/gear/ui_gear_property_data.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/rv_button.h"
#include "lobby/widgets/ui_common_header.h"
#include "lobby/widgets/ui_requirement_system.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

constexpr float fadeSeconds = 0.2f;
// Icons in each of the two bursts that follow a recycle, whatever amount is refunded.
constexpr int refundIconCount = 5;
constexpr float secondsBetweenRefunds = 0.25f;

struct GearEvents {
    const char* equip;
    const char* upgrade;
};

// A type other than boots or vest gets the helmet's events, so a new kind of gear needs a line of
// its own here.
GearEvents EventsOf(ResourceType type) {
    if (type == ResourceType::GearBoots) return {DV_Events::EQUIP_BOOTS, DV_Events::UPGRADE_BOOTS};
    if (type == ResourceType::GearVest) return {DV_Events::EQUIP_VEST, DV_Events::UPGRADE_VEST};
    return {DV_Events::EQUIP_HELMET, DV_Events::UPGRADE_HELMET};
}

}  // namespace

REGISTER_COMPONENT(UiGearInfo);

void UiGearInfo::Describe(Fields& fields) {
    fields.Required("contentHolder", contentHolder);
    fields.Required("panelHolder", panelHolder);
    fields.Required("GearInfoHolder", GearInfoHolder);
    fields.Required("tierFrame", tierFrame);
    fields.Required("gearIcon", gearIcon);
    fields.Required("GearShine", GearShine);
    fields.Required("UpgradeShine", UpgradeShine);
    fields.Required("tierAndLevelNoText", tierAndLevelNoText);
    fields.Required("gearNameText", gearNameText);
    fields.Required("cpBoostText", cpBoostText);
    fields.Required("uIGearPropertyData", uIGearPropertyData);
    fields.Required("equipButton", equipButton);
    fields.Required("recycleButton", recycleButton);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("closeButton", closeButton);
    fields.Required("EquippedState", EquippedState);
    fields.Required("upgradeHolder", upgradeHolder);
    fields.Required("maxHolder", maxHolder);
    fields.Required("upgradeInfos", upgradeInfos);
    fields.Required("recycleInfos", recycleInfos);
}

void UiGearInfo::AddButtonEvents() {
    closeButton->SetOnClick(this, &UiGearInfo::OnCloseButtonClick);
    recycleButton->SetOnClick(this, &UiGearInfo::OnRecycleButtonClick);
    upgradeButton->SetOnClick(this, &UiGearInfo::OnUpgradeButtonClick);
    equipButton->SetOnClick(this, &UiGearInfo::OnEquipButtonClick);
}

void UiGearInfo::ShowGearInfoPanel(Ref<UiGearHolder> uiGearHolder) {
    ToggleCanvasGroup(contentHolder, true, fadeSeconds, true);
    // Ends a punch still running from a quick reopening, so that the new one starts from the
    // panel's resting scale.
    CompleteTweens(panelHolder);
    Tweens().PunchScale(panelHolder, 0.05f, fadeSeconds, {.vibrato = 1});
    Lobby().ToggleNavigation(false);
    // Kept because equipping and upgrading redraw this card, and the icons of a recycle start from
    // its place.
    currentUiGearHolder = uiGearHolder;
    // InIt dereferences the item, so the card passed in must hold one; an empty or locked slot
    // will not do.
    InIt(uiGearHolder->resourceInfo);
}

// It goes on blocking while it fades, so that nothing opens before the bottom bar is back.
void UiGearInfo::HideGearInfoPanel() {
    // Takes the item and clears it in one step, so a second call returns here and the closing
    // tweens run once per opening.
    if (!std::exchange(currentResourceInfo, nullptr)) return;
    // Ends the opening tweens first, so that they and the closing ones do not pull at the same
    // alpha and scale.
    CompleteTweens(contentHolder);
    CompleteTweens(panelHolder);
    contentHolder->SetInteractable(false);
    Tweens().PunchScale(panelHolder, -0.05f, 0.15f, {.vibrato = 1});
    Tweens().Fade(contentHolder, 0, fadeSeconds).OnComplete([this] {
        contentHolder->SetActive(false);
        Lobby().ToggleNavigation(true);
    });
    UpgradeShine->SetEnabled(false);
    Lobby().uiInventoryGearManager->GearAvailabilityAlert();
}

void UiGearInfo::InIt(ResourceInfoPtr resourceInfo) {
    currentResourceInfo = std::move(resourceInfo);
    // The reference lasts only as long as currentResourceInfo keeps the item, so nothing below may
    // clear that member.
    const ResourceInfo& item = *currentResourceInfo;
    // A celebration may still be playing from the last equip or upgrade; completing it settles the
    // texts and icons before they are filled again.
    UpgradeSequence.Complete();
    gearIcon->SetSprite(item.resourceVariant.Icon);
    tierFrame->SetSprite(Store().GetTierSprite(item.Tier));
    tierAndLevelNoText->SetText(Format("Tier {} Level {}", item.Tier, item.Level));
    gearNameText->SetText(Store().GetResourceName(item));
    uIGearPropertyData->Setup(item);
    InItUpgradeViewInfo();
    InItRecycleViewInfo();
    ChangeEquipButtonState(Gears().IsResourceSelected(currentResourceInfo));
}

void UiGearInfo::InItUpgradeViewInfo() {
    const Cost cost = currentResourceInfo->UpgradeCost();
    // Must run before the loop, which overwrites the amounts it wrote.
    ShowCost(upgradeInfos, cost);
    // Gear's amounts are written in full.
    for (std::size_t i = 0; i < std::min(cost.size(), upgradeInfos.size()); ++i) {
        const ResourceType type = cost[i].resourceType;
        // Money shows the price alone, while other types show owned over required: 500 money reads
        // "500", and 3 owned of 10 needed reads "3/10".
        const std::string owned = type == ResourceType::Money ? "" : Format("{}/", Store().AmountOf(type));
        upgradeInfos[i]->AmountText()->SetText(owned + std::to_string(cost[i].RequiredAmount));
    }
    UpgradeShine->SetEnabled(IsUpgradeAffordable(*currentResourceInfo));
}

void UiGearInfo::InItRecycleViewInfo() {
    const Cost refund = currentResourceInfo->RecycleRefund();
    for (std::size_t i = 0; i < recycleInfos.size(); ++i) {
        // With three rows and a refund of two lines, the last row hides and the test below keeps
        // the index inside the refund. Lines beyond the last row are not shown.
        recycleInfos[i]->SetActive(i < refund.size());
        if (i >= refund.size()) continue;
        recycleInfos[i]->Icon()->SetSprite(Store().GetIcon(refund[i].resourceType));
        recycleInfos[i]->AmountText()->SetText(std::to_string(refund[i].RequiredAmount));
    }
}

void UiGearInfo::ChangeEquipButtonState(bool isEquiped) {
    const bool isAtMax = currentResourceInfo->IsAtMaxLevel();
    equipButton->SetActive(!isEquiped);
    EquippedState->SetActive(isEquiped);
    // An upgrade is offered only while the item is worn. At the top level maxHolder takes its
    // place, and it shows for an unworn item too, next to the equip button.
    upgradeHolder->SetActive(isEquiped && !isAtMax);
    maxHolder->SetActive(isAtMax);
}

void UiGearInfo::OnEquipButtonClick() {
    const ResourceInfoPtr item = currentResourceInfo;
    PlaySound(AudioID::UIClick);
    Gears().OnEquip(item);
    ChangeEquipButtonState(true);
    // Also takes the mark from the other grid cards of this kind, so the item worn until now loses
    // it.
    currentUiGearHolder->ChangeEquippedHolderState(true);
    Celebrate({GearInfoHolder});
    StudioHelper::AnalyticsEquipGear(EventsOf(item->resourceType).equip, GearAnalyticsName(item->resourceType),
                                     AnalyticsText(item->Tier), AnalyticsText(item->Level),
                                     AnalyticsText(item->resourceVariant.Index));
}

void UiGearInfo::OnUpgradeButtonClick() {
    const ResourceInfoPtr item = currentResourceInfo;
    // This is both the button's handler and the callback of the missing-resource panel, so the
    // item may be gone or at its top level by the time it runs.
    if (!item || item->IsAtMaxLevel()) return;
    PlaySound(AudioID::UIClick);
    if (!IsUpgradeAffordable(*item)) {
        const Callback<> retry{this, &UiGearInfo::OnUpgradeButtonClick};
        // The other panel adds the shortfall before it runs `retry`, so the price test then passes
        // and the upgrade goes through without another tap on this panel.
        return Lobby().uIGetMissingResource->Show(item->UpgradeCost(), retry, RewardAdType::GearUpgrade);
    }
    // Paid before the upgrade, so that the price is the one for the level being left.
    Store().Pay(item->UpgradeCost());
    Gears().OnUpgradeResource(item);
    // Follows the upgrade so that it shows the new level; it also updates the item's other card.
    currentUiGearHolder->SetLevelText();
    InIt(item);
    Celebrate({GearInfoHolder, tierAndLevelNoText, cpBoostText});
    Lobby().uiInventoryGearManager->SaveAlreadyShownGearData();
    // Logged after the upgrade, so the event carries the level just reached.
    StudioHelper::AnalyticsUpgradeGear(EventsOf(item->resourceType).upgrade, GearAnalyticsName(item->resourceType),
                                       AnalyticsText(item->Tier), AnalyticsText(item->Level),
                                       AnalyticsText(item->resourceVariant.Index));
}

void UiGearInfo::Celebrate(std::initializer_list<Movable> targets) {
    // Completing the earlier sequence runs its end step, which turns the shine off. It must
    // therefore come before the shine is turned on, or the new celebration would lose it.
    UpgradeSequence.Complete();
    GearShine->SetEnabled(true);
    // The punches are appended, so they play in turn: one target takes 0.3 seconds, and the three
    // of an upgrade take 0.9.
    UpgradeSequence = Tweens().Sequence().OnComplete([this] { GearShine->SetEnabled(false); });
    for (const Movable& target : targets)
        UpgradeSequence.Append(Tweens().PunchScale(target, Vec3(0.3f, 0.3f, 0), 0.3f, {.vibrato = 1, .elasticity = 0}));
}

void UiGearInfo::OnRecycleButtonClick() {
    // The last argument says that the question lies over a panel, so the bottom bar stays hidden
    // until this panel closes. The empty callback makes a "no" simply close the question.
    Lobby().uiLobbyCommonCanvas->Show("CONFIRM", {this, &UiGearInfo::OnRecycle}, {}, true);
}

void UiGearInfo::OnRecycle() {
    // The local copy keeps the item alive while the gears, the grid and this panel let go of it.
    const ResourceInfoPtr item = currentResourceInfo;
    if (!item) return;
    StudioHelper::AnalyticsRecycleGear(GearAnalyticsName(item->resourceType), AnalyticsText(item->Tier),
                                       AnalyticsText(item->Level), AnalyticsText(item->resourceVariant.Index));
    // The start point is worked out here, before the card can be destroyed, and handed over as a
    // plain value.
    StartRoutine(MoveResources(item->resourceType, ScreenCentreOf(currentUiGearHolder->GetTransform())));
    Gears().OnRecycleResource(item);
    // The panel may have been opened from a slot, which DestroyUiGearHolder leaves in place, so
    // the item's grid card is looked up instead. Destroying that card also empties the slot if the
    // item is worn.
    if (const auto card = Lobby().uiInventoryGearManager->GetUiGearHolderByResourceInfo(item))
        card->DestroyUiGearHolder();
    HideGearInfoPanel();
}

// Sends out the money icons, waits 0.25 seconds, then sends the shards. The parameters are taken
// by value, because the caller has moved on by the time the routine resumes.
Routine UiGearInfo::MoveResources(ResourceType resourceType, Vec3 spawnPoint) {
    const Ref<UIResourceSpawner> spawner = Store().UISpawner;
    const ResourceType money = ResourceType::Money;
    spawner->SpawnItems(money, spawnPoint, Lobby().GetRewardCardTargetPoint(money), refundIconCount);
    co_await Seconds(secondsBetweenRefunds);
    spawner->SpawnItems(ShardOf(resourceType), spawnPoint, Lobby().GetRewardCardTargetPoint(resourceType),
                        refundIconCount);
}

void UiGearInfo::OnCloseButtonClick() {
    PlaySound(AudioID::UIClick);
    HideGearInfoPanel();
}

}  // namespace duskline
