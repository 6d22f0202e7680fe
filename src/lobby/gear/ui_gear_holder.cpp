/*
 * Draws a gear item's card, in the inventory grid or in an equipped slot, and keeps the two views
 * of one item in step. InIt fills a card with an item, while MakeEmptyView and the longer
 * SetLevelText serve slots without one. A level text is copied to the item's other card, and
 * showing the equipped mark clears it on grid cards of the same kind. The grid and the slots are
 * reached through the lobby manager, which must therefore exist before a card is filled.
 */
#include "lobby/gear/ui_gear_holder.h"

#include "core/game_manager.h"
#include "economy/gear/gear_rules.h"
#include "economy/gear/gears_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/gear/ui_inventory_selected_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

UiInventoryGearManager& Grid() {
    return *UILobbyManager::Instance->uiInventoryGearManager;
}

UiInventorySelectedGearManager& Slots() {
    return *UILobbyManager::Instance->uiInventorySelectedGearManager;
}

// Slots and grid cards each lack some of the optional parts, so a null mark is skipped.
void ShowIfPresent(Ref<SceneObject> mark, bool state) {
    if (mark) mark->SetActive(state);
}

}  // namespace

bool IsUpgradeAffordable(const ResourceInfo& item) {
    // The level test comes first, so an item at its top level is refused before its price is
    // looked up.
    return !item.IsAtMaxLevel() && GameManager::Instance->resourceManager->IsAmountAvailable(item.UpgradeCost());
}

REGISTER_COMPONENT(UiGearHolder);

void UiGearHolder::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("tierBackgroundImage", tierBackgroundImage);
    fields.Required("gearIcon", gearIcon);
    fields.Required("infoText", infoText);
    fields.Required("Upgrade_Alert", Upgrade_Alert);
    fields.Optional("flatIcon", flatIcon);
    fields.Optional("emptyHolder", emptyHolder);
    fields.Optional("lockHolder", lockHolder);
    fields.Optional("Other_Alert", Other_Alert);
    fields.Optional("equippedHolder", equippedHolder);
    fields.Optional("firstTimeInfoHolder", firstTimeInfoHolder);
    fields.Action("OnGearHolderButtonClick", this, &UiGearHolder::OnGearHolderButtonClick);
}

void UiGearHolder::InIt(ResourceInfoPtr rI, bool isItUsedInPermanentSlot) {
    // The item and the slot flag are set before the rest, because the look, the level text and the
    // mark are worked out from them.
    resourceInfo = std::move(rI);
    _isItUsedInPermanentSlot = isItUsedInPermanentSlot;
    gearIcon->SetSprite(resourceInfo->resourceVariant.Icon);
    SetTierLook(resourceInfo->Tier, false);
    SetLevelText();
    ChangeEquippedHolderState(!_isItUsedInPermanentSlot && IsEquipped());
}

void UiGearHolder::MakeEmptyView(ResourceType resourceType, bool isItUsedInPermanentSlot) {
    // Clearing the item makes HandleAlert below turn the upgrade badge off.
    resourceInfo = nullptr;
    _isItUsedInPermanentSlot = isItUsedInPermanentSlot;
    infoText->SetText(GearKindName(resourceType));
    SetTierLook(0, true);
    HandleAlert();
}

void UiGearHolder::SetTierLook(int tierIndex, bool isEmpty) {
    // Resets the lock, so a locked slot must get its SetLevelText call after MakeEmptyView; in the
    // other order it would end up open.
    _isLocked = false;
    ShowIfPresent(lockHolder, false);
    ShowIfPresent(emptyHolder, isEmpty);
    ChangeEmptyState(isEmpty);
    gearIcon->SetActive(!isEmpty);
    tierBackgroundImage->SetActive(!isEmpty);
    if (!isEmpty) tierBackgroundImage->SetSprite(GameManager::Instance->resourceManager->GetTierSprite(tierIndex));
}

void UiGearHolder::SetLevelText() {
    const std::string text = Format("LV. {}", resourceInfo->Level);
    infoText->SetText(text);
    // A slot looks up its item in the grid, and a grid card looks up the slot of its kind. That
    // slot may hold another item, so the items are compared: a level 5 helmet in the grid must not
    // rewrite the caption of a worn level 3 one.
    const Ref<UiGearHolder> twin = _isItUsedInPermanentSlot ? Grid().GetUiGearHolderByResourceInfo(resourceInfo)
                                                            : Slots().SlotOf(resourceInfo->resourceType);
    // Sets the text directly, since calling SetLevelText on the twin would lead back to this card
    // without end.
    if (twin && twin->resourceInfo == resourceInfo) twin->infoText->SetText(text);
    HandleAlert();
}

void UiGearHolder::SetLevelText(const std::string& s, int unlockLevelNo, bool isUnlock) {
    resourceInfo = nullptr;
    _isLocked = !isUnlock;
    ShowIfPresent(lockHolder, _isLocked);
    // With an unlock level of 7, a locked slot reads "Lv 7".
    infoText->SetText(isUnlock ? s : Format("Lv {}", unlockLevelNo));
}

bool UiGearHolder::IsEquipped() const {
    return resourceInfo && GameManager::Instance->gearsManager->IsResourceSelected(resourceInfo);
}

void UiGearHolder::ChangeEquippedHolderState(bool state) {
    ShowIfPresent(equippedHolder, state);
    // Only true spreads, and the other cards are called with false, which ends the chain. Passing
    // true needs an item on this card, as its kind is compared with theirs.
    if (state) ChangeOtherGearHolderState();
}

void UiGearHolder::ChangeOtherGearHolderState() {
    for (const Ref<UiGearHolder>& card : Grid().allGearHolders) {
        // Relies on the other grid cards holding an item.
        if (card.Get() != this && card->resourceInfo->resourceType == resourceInfo->resourceType)
            card->ChangeEquippedHolderState(false);
    }
}

void UiGearHolder::ChangeEmptyState(bool isEmpty) {
    ShowIfPresent(flatIcon, isEmpty);
}

void UiGearHolder::ChangeFirstTimeInfoHolderState(bool state) {
    ShowIfPresent(firstTimeInfoHolder, state);
}

void UiGearHolder::ChangeOtherAlertState(bool state) {
    if (Other_Alert) Other_Alert->SetAlertForced(state);
}

bool UiGearHolder::HandleAlert() {
    const bool canUpgrade = resourceInfo && IsUpgradeAffordable(*resourceInfo);
    Upgrade_Alert->SetAlertForced(canUpgrade);
    return canUpgrade;
}

void UiGearHolder::OnGearHolderButtonClick() {
    PlaySound(AudioID::UIClick);
    // Tested first because a locked slot has no item either, and would otherwise open the gear
    // panel like an empty one.
    if (_isLocked) {
        ShowToast(GetTransform(), "LOCKED");
    } else if (resourceInfo) {
        Grid().OnGearHolderButtonClick(this);
    } else {
        Grid().MoveToGearPanel();
    }
}

void UiGearHolder::DestroyUiGearHolder() {
    if (_isItUsedInPermanentSlot) return;
    // Frees the slot first, while this card can still tell the item's kind.
    if (IsEquipped()) Slots().UnSetUiGearHolder(resourceInfo->resourceType);
    Grid().DestroySpecificGearUiHolder(this, resourceInfo);
}

}  // namespace duskline
