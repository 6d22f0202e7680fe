/*
 * Opens the inventory window itself, scrolls it, plays the unlocking of the heavy gun tab, and
 * then asks for three taps: the tab, the new gun and the equip button. Each handler sets up the
 * next stage, and the last one completes the step. LockOrStart relies on Init having filled
 * TutorialInfo.
 */
#include "engagement/tutorials/tutorial_equip_heavy_gun.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/weapons/ui_weapon_item.h"
#include "lobby/widgets/ui_lock.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(TutorialEquipHeavyGun);

void TutorialEquipHeavyGun::Describe(Fields& fields) {
    LobbyTutorialStep::Describe(fields);
    fields.Required("heavyGunTabLock", heavyGunTabLock);
    fields.Required("inventoryScrollRect", inventoryScrollRect);
    fields.Required("heavyGunTabButtonRect", heavyGunTabButtonRect);
    fields.Required("equipButtonRect", equipButtonRect);
    fields.Required("newHeavyGunItem", newHeavyGunItem);
}

void TutorialEquipHeavyGun::LockOrStart() {
    // A step that is not listed leaves the tab open, with 1 as a mere filler for the level. A
    // listed one locks it until the step is done.
    heavyGunTabLock->Init(TutorialInfo && !IsComplete(), TutorialInfo ? TutorialInfo->Level : 1);
    StartRoutine(StartWhenDue());
}

void TutorialEquipHeavyGun::StartTutorial() {
    LobbyTutorialStep::StartTutorial();
    UILobbyManager::Instance->OpenBottomTabWindow(BottomTabType::Inventory);
    OnClickInventoryButton();
}

void TutorialEquipHeavyGun::OnClickInventoryButton() {
    EndStage();
    Scroll(inventoryScrollRect, 0, 0.6f).Delay(0.2f).OnComplete([this] { UnlockHeavyGunTab(); });
}

void TutorialEquipHeavyGun::UnlockHeavyGunTab() {
    // The tab is lit while its lock is still opening, but the tap is asked for in the callback of
    // Unlock, so the player cannot press a tab that is still locked.
    Light(heavyGunTabButtonRect, {}, {this, &TutorialEquipHeavyGun::OnClickHeavyGunTab});
    heavyGunTabLock->Unlock({this, [this] { AskForTap(AlignmentType::BOTTOM); }});
}

void TutorialEquipHeavyGun::OnClickHeavyGunTab() {
    newHeavyGunItem->PlayUnlockParticle();
    PointAt(newHeavyGunItem->Get<UiRect>(), {.addition = {-100, -100}},
            {this, &TutorialEquipHeavyGun::OnClickNewHeavyGun});
    PlaySound(AudioID::UIClick);
}

void TutorialEquipHeavyGun::OnClickNewHeavyGun() {
    PointAt(equipButtonRect, {}, {this, &TutorialEquipHeavyGun::OnClickEquip});
    PlaySound(AudioID::UIClick);
}

}  // namespace duskline
