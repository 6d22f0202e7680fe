/*
 * Fills one character card and switches its locked, selected and highlighted looks. Setup must
 * come first, since the other steps read the character's data from it. A tap only reports the
 * character's type; what happens next is up to the subscriber. Showing an earned character as
 * unlocked may also start a celebration, which a saved preference limits to one per character.
 */
#include "lobby/characters/ui_character_selection_item.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {

REGISTER_COMPONENT(UICharacterSelectionItem);

void UICharacterSelectionItem::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("nameText", nameText);
    fields.Required("currentCPText", currentCPText);
    fields.Required("lockedLevelText", lockedLevelText);
    fields.Required("selectedBase", selectedBase);
    fields.Required("readyBase", readyBase);
    fields.Required("lockedBase", lockedBase);
    fields.Required("highlightFrame", highlightFrame);
    fields.Required("UpgradeIndicator", UpgradeIndicator);
    fields.Required("unlockParticle", unlockParticle);
    fields.Action("OnClick", this, &UICharacterSelectionItem::OnClick);
}

void UICharacterSelectionItem::Setup(const Asset<PlayableCharacterData>& playableCharacterData, int level) {
    data = playableCharacterData;
    unlockLevel = level;
    UpgradeIndicator->ParentResourceType = data->playableCharacterType;
    icon->SetSprite(data->Icon);
    nameText->SetText(std::string(EnumName(data->playableCharacterType)));
    GetObject()->SetName(nameText->Text() + "Card");
    lockedLevelText->SetText(Format("LV. {}", level));
}

// The key is built from the enum's name, so renaming a character there would let its celebration
// run again and take another unit.
std::string UICharacterSelectionItem::CelebratedKey() const {
    return Format("unlockVFXShown{}", EnumName(data->playableCharacterType));
}

void UICharacterSelectionItem::ToggleLockedState(bool isUnlocked) {
    currentCPText->SetActive(isUnlocked);
    currentCPText->SetText(Format("Lv.{}", data->currentUpgradeLevel));
    lockedBase->SetActive(!isUnlocked);
    icon->SetGreyscale(!isUnlocked);
    // A character with unlock level 0 that isn't premium was not earned, so it gets no
    // celebration. The wait is in real time, so a scaled or paused game clock doesn't hold it up.
    if (isUnlocked && (unlockLevel > 0 || data->IsPremium)) AfterRealTime(0.3f, [this] { CelebrateUnlock(); });
}

void UICharacterSelectionItem::CelebrateUnlock() {
    // Refreshing the cards can schedule this several times. The key is written before anything
    // else happens, so later runs stop here and the unit below is subtracted once.
    if (Preferences::Has(CelebratedKey())) return;
    Preferences::SetInt(CelebratedKey(), 1);
    unlockParticle->Play();
    Tweens().PunchScale(this, 0.1f, 0.5f, {.vibrato = 3});
    PlaySound(AudioID::UIWeaponUnlock);
    // One unit of the character's own kind marks them as not yet seen.
    GameManager::Instance->resourceManager->SubtractResource(data->playableCharacterType, 1);
}

void UICharacterSelectionItem::ToggleSelectedState(bool state) {
    selectedBase->SetActive(state);
    // An unlocked card shows one of the two bases, depending on the selection; a locked card that
    // isn't selected shows neither.
    readyBase->SetActive(data->isUnlocked && !state);
    if (state) Tweens().PunchScale(this, 0.1f, 0.3f, {.vibrato = 3});
}

void UICharacterSelectionItem::OnClick() {
    OnClickEvent.Raise(data->playableCharacterType);
    GameManager::Instance->vibrationManager->PlayHapticLight();
}

}  // namespace duskline
