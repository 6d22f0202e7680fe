/*
 * Holds the gun given to Setup, swaps between its picture and the plus sign, and raises
 * OnClickEvent only while a gun is held.
 */
#include "lobby/readouts/ui_inventory_weapon_slot.h"

#include "combat/guns/weapon_data.h"
#include "engine/ui/ui_image.h"

namespace duskline {

REGISTER_COMPONENT(UIInventoryWeaponSlot);

void UIInventoryWeaponSlot::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("plus", plus);
    fields.Action("OnClick", this, &UIInventoryWeaponSlot::OnClick);
}

void UIInventoryWeaponSlot::Setup(Asset<WeaponData> gun) {
    weaponData = std::move(gun);
    // The member is read from here on, since gun has been moved from.
    icon->SetActive(static_cast<bool>(weaponData));
    plus->SetActive(!weaponData);
    if (weaponData) icon->SetSprite(weaponData->icon);
}

void UIInventoryWeaponSlot::OnClick() {
    if (weaponData) OnClickEvent.Raise();
}

}  // namespace duskline
