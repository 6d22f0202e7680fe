/*
 * Drives one gun's card: its locked, selected and ready looks, its new header and its one-time
 * unlock effect. Init must run first, since the preference keys are built from the gun it stores.
 * Whether the header was dismissed and the effect played is kept in Preferences, under separate
 * keys for each gun type, so both outlast the card.
 */
#include "lobby/weapons/ui_weapon_item.h"

#include "core/game_manager.h"
#include "engagement/alerts/alert_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {

REGISTER_COMPONENT(UIWeaponItem);

void UIWeaponItem::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("titleText", titleText);
    fields.Required("highlightedOutline", highlightedOutline);
    fields.Required("selectedBase", selectedBase);
    fields.Required("readyBase", readyBase);
    fields.Required("lockedBase", lockedBase);
    fields.Required("unlockProgressHolder", unlockProgressHolder);
    fields.Required("unlockFill", unlockFill);
    fields.Required("newHeader", newHeader);
    fields.Required("unlockParticle", unlockParticle);
    fields.Action("OnClick", this, &UIWeaponItem::OnClick);
}

std::string UIWeaponItem::isNewHeaderShownKey() const {
    // The key contains the enum's name, so renaming a GunType value would make its header count as
    // unseen again.
    return Format("isNewHeaderShown{}", EnumName(Weapon_Data->gunType));
}

std::string UIWeaponItem::isUnlockParticleShownKey() const {
    return Format("isUnlockparticleShown{}", EnumName(Weapon_Data->gunType));
}

void UIWeaponItem::Init(const Asset<WeaponData>& gun, bool isSelectedGun) {
    Weapon_Data = gun;
    GetObject()->SetName(Format("{}Card", EnumName(gun->gunType)));
    icon->SetSprite(gun->icon);
    titleText->SetText(gun->Title);
    const bool isStartingGun = gun->gunType == GunType::Handgun;
    // These writes come before ToggleLockedState, which reads the header's key, so the starting
    // gun and the selected one do not show as new.
    if (isSelectedGun || isStartingGun) Preferences::SetInt(isNewHeaderShownKey(), 1);
    if (isStartingGun) Preferences::SetInt(isUnlockParticleShownKey(), 1);
    // Sets isUnlocked, which ToggleSelectedState needs for the ready base.
    ToggleLockedState(!gun->IsUnlocked());
    ToggleSelectedState(isSelectedGun);
}

void UIWeaponItem::ToggleLockedState(bool locked) {
    isUnlocked = !locked;
    lockedBase->SetActive(locked);
    icon->SetGreyscale(locked);
    newHeader->SetActive(isUnlocked && !Preferences::Has(isNewHeaderShownKey()));
}

void UIWeaponItem::ToggleSelectedState(bool selected) {
    selectedBase->SetActive(selected);
    // ToggleLockedState does not refresh this, so call ToggleSelectedState again after a lock
    // change.
    ToggleReadyState(isUnlocked && !selected);
}

void UIWeaponItem::SetUnlockProgress(float ratio) {
    unlockFill->SetFill(ratio);
}

bool UIWeaponItem::ShouldShowUnlockVFX() const {
    // Stays true until PlayUnlockParticle writes the key; asking uses nothing up.
    return isUnlocked && !Preferences::Has(isUnlockParticleShownKey());
}

void UIWeaponItem::PlayUnlockParticle() {
    unlockParticle->Play();
    Preferences::SetInt(isUnlockParticleShownKey(), 1);
    Tweens().PunchScale(this, 0.2f, 0.6f, {.vibrato = 3});
    PlaySound(AudioID::UIWeaponUnlock);
}

void UIWeaponItem::OnClick() {
    OnClickEvent.Raise(this);
    if (isUnlocked) {
        // The alert is resolved only if the header is still showing, so this test must come before
        // the hiding below.
        if (newHeader->IsActiveSelf())
            GameManager::Instance->Alert_Manager->ResolveAlertOfType(AlertType::NEW_GUN_UNLOCKED);
        newHeader->SetActive(false);
        Preferences::SetInt(isNewHeaderShownKey(), 1);
    }
    GameManager::Instance->vibrationManager->PlayHapticLight();
}

}  // namespace duskline
