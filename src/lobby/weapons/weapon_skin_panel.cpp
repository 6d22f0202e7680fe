/*
 * Lets the player browse, buy and wear the skins of one gun. currentSkinIndex is the skin being
 * looked at, while the gun itself holds the one worn, and the buttons depend on comparing the two.
 * SetupSkinUI must run before the click handlers, as it supplies the gun; buying or selecting runs
 * it again to rebuild the cards. Clicking a card changes just the viewed skin and writes nothing
 * to the gun.
 */
#include "lobby/weapons/weapon_skin_panel.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "lobby/weapons/ui_weapon_skin.h"
#include "lobby/weapons/weapon_showcase.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/number_text.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {

REGISTER_COMPONENT(WeaponSkinPanel);

void WeaponSkinPanel::Describe(Fields& fields) {
    fields.Required("showcase", showcase);
    fields.Required("skinItems", skinItems);
    fields.Required("skinButtonHolder", skinButtonHolder);
    fields.Required("skinPurchaseButton", skinPurchaseButton);
    fields.Required("skinSelectButton", skinSelectButton);
    fields.Required("skinSelectedButton", skinSelectedButton);
    fields.Required("skinLockedButton", skinLockedButton);
    fields.Required("skinResourceReqImage", skinResourceReqImage);
    fields.Required("skinResourceReqText", skinResourceReqText);
    fields.Action("OnClickPurchaseSkin", this, &WeaponSkinPanel::OnClickPurchaseSkin);
    fields.Action("OnSelectSkin", this, &WeaponSkinPanel::OnSelectSkin);
}

void WeaponSkinPanel::OnCreate() {
    for (const auto& card : skinItems) card->OnClickEvent.Subscribe(this, &WeaponSkinPanel::OnClickSkinButton);
}

void WeaponSkinPanel::SetupSkinUI(Asset<WeaponData> shownGun) {
    // A skin that was only being looked at comes off again.
    if (shownGun == gun && currentSkinIndex != gun->GetCurrentSkinIndex())
        showcase->ShowSkin(gun->GetCurrentSkinIndex());
    // Comes after the comparison above, which needs the old gun. shownGun is the function's own
    // copy, so callers may pass the gun field itself.
    gun = std::move(shownGun);
    currentSkinIndex = gun->GetCurrentSkinIndex();
    for (int i = 0; i < std::ssize(skinItems); ++i) {
        const Ref<UIWeaponSkin> card = skinItems[i];
        const WeaponSkinInfo* skin = gun->GetSkinInfo(i);
        // The same cards serve every gun; a card without a matching skin is hidden.
        card->SetActive(skin != nullptr);
        if (!skin) continue;
        card->Init(i, skin->SkinThumbnail);
        card->ToggleSelected(i == currentSkinIndex);
        card->ToggleHighlight(i == currentSkinIndex);
        // Comes after ToggleHighlight, which finishes old tweens and sets a scale of its own.
        card->GetTransform()->SetLocalScale(0);
        // The cards pop in one after another: card 0 waits 0.1 seconds, card 3 waits 0.25.
        Tweens().Scale(card, 1, 0.2f).WithEase(Ease::OutBack).Delay(0.1f + 0.05f * static_cast<float>(i));
    }
    SetupSkinSelectionButton();
}

void WeaponSkinPanel::SetupSkinSelectionButton() {
    const WeaponSkinInfo& viewed = gun->Skins.at(currentSkinIndex);
    const bool isUnlocked = gun->IsUnlocked();
    const bool isWorn = currentSkinIndex == gun->GetCurrentSkinIndex();
    skinPurchaseButton->SetActive(isUnlocked && !viewed.isPurchased);
    skinSelectButton->SetActive(isUnlocked && viewed.isPurchased && !isWorn);
    skinSelectedButton->SetActive(isUnlocked && isWorn);
    // A locked gun shows this button alone, since the other three need isUnlocked.
    skinLockedButton->SetActive(!isUnlocked);
    // The price is filled in even while the purchase button is hidden.
    skinResourceReqImage->SetSprite(GameManager::Instance->resourceManager->GetIcon(viewed.resourceType));
    skinResourceReqText->SetText(ToStringShort(viewed.Amount));
}

void WeaponSkinPanel::OnClickSkinButton(int index) {
    currentSkinIndex = index;
    showcase->ShowSkin(index);
    showcase->PunchScaleWeaponHolder();
    for (int i = 0; i < std::ssize(skinItems); ++i) skinItems[i]->ToggleHighlight(i == index);
    Tweens().PunchScale(skinButtonHolder, 0.05f, 0.3f, {.vibrato = 3});
    SetupSkinSelectionButton();
    GameManager::Instance->vibrationManager->PlayHapticLight();
}

void WeaponSkinPanel::OnClickPurchaseSkin() {
    const WeaponSkinInfo& viewed = gun->Skins.at(currentSkinIndex);
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    // Tested here as well as through the button's visibility, so a skin already marked as
    // purchased is not charged for again.
    if (viewed.isPurchased || !gun->IsUnlocked()) return;
    // Tested before anything changes, so a refusal leaves the gun and the resources as they were.
    if (!store->IsAmountAvailable(viewed.resourceType, viewed.Amount))
        return ShowToast(skinPurchaseButton, "Not Enough Resource");
    gun->OnPurchaseSkin(currentSkinIndex);
    store->SubtractResource(viewed.resourceType, viewed.Amount);
    SetupSkinUI(gun);
    showcase->selectParticle->Play();
    PlaySound(AudioID::UIGunUpgrade);
    StudioHelper::AnalyticsWeaponSkinPurchase(AnalyticsText(gun->gunType), AnalyticsText(currentSkinIndex));
}

void WeaponSkinPanel::OnSelectSkin() {
    // Must come before SetupSkinUI, which would otherwise find the viewed skin differing from the
    // worn one and put the old skin back on show.
    gun->SetCurrentSkin(currentSkinIndex);
    SetupSkinUI(gun);
    showcase->selectParticle->Play();
    showcase->PunchScaleWeaponHolder();
    StudioHelper::AnalyticsWeaponSkinSelect(AnalyticsText(gun->gunType), AnalyticsText(currentSkinIndex));
}

}  // namespace duskline
