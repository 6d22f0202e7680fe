/*
 * Keeps the inventory locked until the step's level, then opens it and leads the player through
 * the second light gun, its equip button and the map button. The tap on the map button completes
 * the step, so equipping the gun alone does not store it.
 */
#include "engagement/tutorials/tutorial_equip_light_gun.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/weapons/ui_inventory_weapon_manager.h"
#include "lobby/widgets/ui_lock.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(TutorialEquipLightGun);

void TutorialEquipLightGun::Describe(Fields& fields) {
    LobbyTutorialStep::Describe(fields);
    fields.Required("inventoryLock", inventoryLock);
    fields.Optional("inventoryScrollRect", inventoryScrollRect);
    fields.Required("equipButtonRect", equipButtonRect);
    fields.Required("mapButtonRect", mapButtonRect);
}

void TutorialEquipLightGun::Init() {
    LobbyTutorialStep::Init();
    LockUntilDue(inventoryLock);
    StartRoutine(StartWhenDue());
}

void TutorialEquipLightGun::StartTutorial() {
    LobbyTutorialStep::StartTutorial();
    UILobbyManager::Instance->OpenBottomTabWindow(BottomTabType::Inventory);
    // Index 1 is the second gun. It must be fetched before the next call, whose delayed callback
    // points at it.
    newLightGunItem = UILobbyManager::Instance->uIInventoryWeaponManager->GetLightGunUIItemAtIndex(1);
    OnClickInventoryButton();
}

void TutorialEquipLightGun::OnClickInventoryButton() {
    EndStage();
    // The gun is lit about 1.6 seconds after the window opens: 0.6 of delay and 1 of scrolling.
    Scroll(inventoryScrollRect, 0, 1).Delay(0.6f).OnComplete([this] {
        PointAt(newLightGunItem->Get<UiRect>(), {.addition = {-100, -100}},
                {this, &TutorialEquipLightGun::OnClickLightGun});
        newLightGunItem->PlayUnlockParticle();
    });
}

void TutorialEquipLightGun::OnClickLightGun() {
    // A gun that is in hand already has no equip button.
    if (!equipButtonRect->IsActive()) return OnClickEquip();
    PointAt(equipButtonRect, {.alpha = 0.95f}, {this, &TutorialEquipLightGun::OnClickEquip});
    PlaySound(AudioID::UIClick);
}

void TutorialEquipLightGun::OnClickEquip() {
    EndStage();
    PlaySound(AudioID::UIClick);
    // EndStage holds off taps during this second, until PointAt lights the map button.
    AfterRealTime(1, [this] { PointAt(mapButtonRect, tabPointer, {this, &TutorialEquipLightGun::OnClickMap}); });
}

}  // namespace duskline
