/*
 * Draws a consumable's card and keeps its amount current. Creation hooks the card to the resource
 * manager's change event, while InIt sets the lock state, the picture and the captions. A tap then
 * either raises the card's click event or answers with a toast, depending on the lock state that
 * InIt last stored.
 */
#include "lobby/consumables/ui_inventory_consumable_info.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"
#include "lobby/widgets/ui_resource_spawner.h"

namespace duskline {

REGISTER_COMPONENT(UiInventoryConsumableInfo);

void UiInventoryConsumableInfo::Describe(Fields& fields) {
    fields.Required("resourceType", resourceType);
    fields.Required("consumableImage", consumableImage);
    fields.Required("consumableNameText", consumableNameText);
    fields.Required("consumableAmountText", consumableAmountText);
    fields.Required("unlockLevelText", unlockLevelText);
    fields.Required("lockView", lockView);
    fields.Required("unlockedView", unlockedView);
    fields.Required("Purchase_Alert", Purchase_Alert);
    fields.Action("OnButtonClick", this, &UiInventoryConsumableInfo::OnButtonClick);
}

std::string UiInventoryConsumableInfo::NameOf(ResourceType type) {
    // Cuts the enum's name at the first "Consumable", so that MedkitConsumable would give
    // "Medkit". When the word is absent, find returns npos and substr keeps the whole name.
    const std::string_view name = EnumName(type);
    return std::string(name.substr(0, name.find("Consumable")));
}

void UiInventoryConsumableInfo::OnCreate() {
    // Reads resourceType once, so the field must hold the card's kind before creation; a later
    // change would not reach the badge.
    Purchase_Alert->ParentResourceType = resourceType;
    GameManager::Instance->resourceManager->OnResourceAmountChangeEvent.Subscribe(
        this, &UiInventoryConsumableInfo::ShowAmount);
}

void UiInventoryConsumableInfo::InIt(bool unlocked, int unlockLevelNo) {
    isUnlocked = unlocked;
    consumableImage->SetSprite(GameManager::Instance->resourceManager->GetIcon(resourceType));
    consumableImage->SetGreyscale(!unlocked);
    consumableNameText->SetText(NameOf(resourceType));
    lockView->SetActive(!unlocked);
    unlockedView->SetActive(unlocked);
    unlockLevelText->SetText(Format("LV. {}", unlockLevelNo));
    // Draws the amount at once, without waiting for the next change event.
    ShowAmount();
}

void UiInventoryConsumableInfo::ShowAmount() {
    consumableAmountText->SetText(std::to_string(GameManager::Instance->resourceManager->AmountOf(resourceType)));
}

void UiInventoryConsumableInfo::OnButtonClick() {
    isUnlocked ? OnClickEvent.Raise(resourceType) : ShowToast(GetTransform(), "LOCKED");
}

}  // namespace duskline
