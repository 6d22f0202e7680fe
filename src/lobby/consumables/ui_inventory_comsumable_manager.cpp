/*
 * Runs the consumables page and its purchase panel. A tapped card opens the panel through
 * ShowBuyPanel, which stores the type that the price, the texts and the purchase then work from.
 * Navigation is off while the panel is open and returns in HideBuyPanel. The price is worked out
 * afresh on each use, because one tutorial step makes the medkit free. Alerts are kept apart from
 * the panel and follow changes in money and shards.
 */
#include "lobby/consumables/ui_inventory_comsumable_manager.h"

#include "core/game_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_manager.h"
#include "engagement/tutorials/tutorial_manager.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_shine.h"
#include "lobby/shell/ui_lobby_manager.h"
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

// Whatever is neither the medkit nor the grenade is reported as the drone, so a new kind needs a
// branch of its own.
const char* PurchaseEventOf(ResourceType type) {
    if (type == ResourceType::MedkitConsumable) return DV_Events::BUY_MEDKIT;
    return type == ResourceType::GrenadeConsumable ? DV_Events::BUY_GRANADE : DV_Events::BUY_DRONE;
}

}  // namespace

REGISTER_COMPONENT(UiInventoryComsumableManager);

void UiInventoryComsumableManager::Describe(Fields& fields) {
    fields.Required("uiInventoryConsumableInfos", uiInventoryConsumableInfos);
    fields.Required("contentHolder", contentHolder);
    fields.Required("panelHolder", panelHolder);
    fields.Required("consumableIcon", consumableIcon);
    fields.Required("IconShine", IconShine);
    fields.Required("consumableNameText", consumableNameText);
    fields.Required("consumableAmountText", consumableAmountText);
    fields.Required("consumableUseInfoText", consumableUseInfoText);
    fields.Required("consumableCoolDownText", consumableCoolDownText);
    fields.Required("uiInventoryConsumableBuyInfos", uiInventoryConsumableBuyInfos);
    fields.Required("buyButtonText", buyButtonText);
    fields.Required("buyButtonShine", buyButtonShine);
    fields.Action("OnBuyButtonClick", this, &UiInventoryComsumableManager::OnBuyButtonClick);
    fields.Action("HideBuyPanel", this, &UiInventoryComsumableManager::HideBuyPanel);
}

void UiInventoryComsumableManager::OnCreate() {
    // The first one created stays the shared instance; a later one doesn't replace it.
    if (!instance) instance = this;
}

void UiInventoryComsumableManager::OnStart() {
    for (const auto& card : uiInventoryConsumableInfos) {
        // Null for a type without an entry in the unlock data. Its card is then given level 0, and
        // tapping it opens nothing.
        const ConsumableUnlockInfo* info = Consumables().consumableUnlockData->Find(card->resourceType);
        card->InIt(Consumables().IsConsumableUnlock(card->resourceType), info ? info->unlockLevelNo : 0);
        card->OnClickEvent.Subscribe(this, &UiInventoryComsumableManager::ShowBuyPanel);
    }
    Store().OnResourceAmountChangeEvent.Subscribe(this, &UiInventoryComsumableManager::OnResourceAmountChange);
    AfterRealTime(0.1f, [this] { HandleAlert(); });
}

// Dereferences the entry unchecked, so it may be called only after ShowBuyPanel has accepted a
// type.
const ConsumableUnlockInfo& UiInventoryComsumableManager::Current() const {
    return *Consumables().consumableUnlockData->Find(currentResourceType);
}

// Depends on the tutorial's step at the moment of the call, so two calls around a purchase can
// differ.
bool UiInventoryComsumableManager::IsFree() const {
    return currentResourceType == ResourceType::MedkitConsumable &&
           GameManager::Instance->tutorialManager->GetCurrentTutorialStep() == TutorialStepType::PurchaseHeatlhKit;
}

void UiInventoryComsumableManager::ShowBuyPanel(ResourceType type) {
    // Checked before the type is stored, which keeps Current valid for the rest of the panel's
    // code.
    if (!Consumables().consumableUnlockData->Find(type)) return;
    currentResourceType = type;
    consumableIcon->SetSprite(Store().GetIcon(type));
    consumableNameText->SetText(UiInventoryConsumableInfo::NameOf(type));
    consumableUseInfoText->SetText(Current().useInfoText);
    consumableCoolDownText->SetText(Format("Cool Down : {} s", Current().coolDownTime));
    UpdateBuyInfoText();
    ToggleCanvasGroup(contentHolder, true, 0.2f, true);
    Tweens().PunchScale(panelHolder, 0.05f, 0.2f, {.vibrato = 1});
    Lobby().ToggleNavigation(false);
}

void UiInventoryComsumableManager::HideBuyPanel() {
    PlaySound(AudioID::UIClick);
    Tweens().PunchScale(panelHolder, -0.05f, 0.15f);
    ToggleCanvasGroup(contentHolder, false, 0.2f, true);
    Lobby().ToggleNavigation(true);
    OnHideEvent.Raise();
}

// Shows an empty cost while the item is free. It must run again after a purchase, since both the
// amount and the price may have changed.
void UiInventoryComsumableManager::UpdateBuyInfoText() {
    const Cost price = IsFree() ? Cost() : Current().Price();
    consumableAmountText->SetText(Format("Amount : {}", Store().AmountOf(currentResourceType)));
    buyButtonText->SetText(IsFree() ? "Free" : "Buy 1");
    buyButtonShine->SetEnabled(Store().IsAmountAvailable(price));
    ShowCost(uiInventoryConsumableBuyInfos, price);
}

void UiInventoryComsumableManager::OnBuyButtonClick() {
    PlaySound(AudioID::UIClick);
    // Taken once, so that the check and the payment use the same price even if the tutorial moves
    // on in between.
    const Cost price = IsFree() ? Cost() : Current().Price();
    // Leaves before anything is paid or added.
    if (!Store().IsAmountAvailable(price)) return ShowToast(buyButtonText->GetTransform(), "NOT ENOUGH RESOURCES");
    Store().Pay(price);
    Store().AddResource(currentResourceType, 1);
    UpdateBuyInfoText();
    // A tutorial ends after this tap, and the price comes back.
    if (IsFree()) AfterRealTime(0, [this] { UpdateBuyInfoText(); });
    Celebrate();
    // The amount is read after the purchase: someone who had 2 reports 3.
    StudioHelper::AnalyticsLogEvent(PurchaseEventOf(currentResourceType),
                                    AnalyticsText(Store().AmountOf(currentResourceType)));
}

void UiInventoryComsumableManager::Celebrate() {
    const auto punch = [this](Movable target) {
        return Tweens().PunchScale(target, Vec3(0.3f, 0.3f, 0), 0.3f, {.vibrato = 1, .elasticity = 0});
    };
    // Finishes a celebration still running from a quick earlier purchase, so its punches don't
    // pile up on the new ones. Its ending turns the shine off, which is why the shine is enabled
    // after this line and not before.
    BuySequence.Complete();
    IconShine->SetEnabled(true);
    // The punches run one after the other, 0.3 seconds each, so the shine lasts about 0.6 seconds.
    BuySequence =
        Tweens().Sequence().Append(punch(consumableIcon)).Append(punch(consumableAmountText)).OnComplete([this] {
            IconShine->SetEnabled(false);
        });
}

void UiInventoryComsumableManager::OnResourceAmountChange(ResourceInfoPtr changed) {
    const ResourceType type = changed->resourceType;
    // Relies on the order of the enum: the shard types must stay together, from MedkitShard to
    // DroneShard, for this range to catch them.
    if (type == ResourceType::Money || (type >= ResourceType::MedkitShard && type <= ResourceType::DroneShard))
        HandleAlert();
}

// Sets an alert for each unlocked consumable and one for the group. With two unlocked and one
// affordable, their own alerts are true and false, and the group's is true.
void UiInventoryComsumableManager::HandleAlert() const {
    const AlertManager& alerts = *GameManager::Instance->Alert_Manager;
    bool anyAffordable = false;
    for (const ConsumableUnlockInfo& info : Consumables().consumableUnlockData->ConsumableUnlockInfos) {
        if (!Consumables().IsConsumableUnlock(info.consumableType)) continue;
        // Uses the normal price, so the tutorial's free medkit doesn't count as affordable by
        // itself.
        const bool isAffordable = Store().IsAmountAvailable(info.Price());
        alerts.SetAlert(AlertType::CONSUMABLE_PURCHASABLE, isAffordable, info.consumableType);
        anyAffordable |= isAffordable;
    }
    alerts.SetAlert(AlertType::CONSUMABLE_PURCHASABLE, anyAffordable);
}

}  // namespace duskline
