/*
 * Plays the last page as a chain of routines, each awaited before the next starts. Setup copies
 * the level's info and hides the gun block, and Present then slides the gun in, fills its
 * progress, and finishes with the chest or the plain buttons. Setup must therefore run before
 * Present. isWeaponClaim, decided halfway through Present, chooses the gun's exit, the buttons and
 * what a claim raises. After a gun claim, PresentEquip shows the gun and calls back.
 */
#include "economy/level_end/ui_weapon_and_chestbox_panel.h"

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "economy/level_end/fade_revel_item.h"
#include "economy/level_end/level_end_flow.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_shine.h"
#include "engine/ui/ui_slider.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

// The gun block starts this far left of the middle and, when it slides out, ends this far to the
// right.
constexpr float offScreenX = 1000;
/// How far to each side of the middle the two buttons stand when there is a choice.
constexpr float pairedButtonX = 200;

void PopIn(Ref<UiButton> button, float x = 0) {
    const Ref<UiRect> rect = button->Get<UiRect>();
    button->SetActive(true);
    // The sideways position is set on each call, so a button that once stood to one side returns
    // to the middle by default. Its height is kept.
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    rect->SetLocalScale(0);
    rect->Tweens().Scale(rect, 1, 0.2f).WithEase(Ease::Linear).Unscaled();
}

}  // namespace

REGISTER_COMPONENT(UIWeaponAndChestboxPanel);

void UIWeaponAndChestboxPanel::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("chestBoxIconHolder", chestBoxIconHolder);
    fields.Required("chestBoxIcon", chestBoxIcon);
    fields.Required("chestBoxClaimButton", chestBoxClaimButton);
    fields.Required("continueButton", continueButton);
    fields.Required("equipButton", equipButton);
    fields.Required("WeaponInfo", WeaponInfo);
    fields.Required("weaponIcon", weaponIcon);
    fields.Required("weaponName", weaponName);
    fields.Required("WeaponShine", WeaponShine);
    fields.Required("weaponUnlockProgressSlider", weaponUnlockProgressSlider);
    fields.Required("weaponUnlockProgressText", weaponUnlockProgressText);
    fields.Required("NewGunText", NewGunText);
    fields.Required("GunEquippedText", GunEquippedText);
}

void UIWeaponAndChestboxPanel::OnCreate() {
    chestBoxClaimButton->SetOnClick(this, [this] {
        chestBoxClaimButton->SetActive(false);
        // Opening the chest also takes up a gun unlocked on this level, since no separate equip
        // button is shown next to it.
        Claim(isWeaponClaim);
    });
    // Continue leaves the new gun unequipped, even when one was unlocked.
    continueButton->SetOnClick(this, [this] { Claim(false); });
    equipButton->SetOnClick(this, [this] { Claim(isWeaponClaim); });
}

void UIWeaponAndChestboxPanel::Claim(bool equipGun) {
    // Touches are blocked before the event goes out, so a second press cannot end the level twice.
    canvasGroup->SetBlocksTouches(false);
    OnChestBoxClaimEvent.Raise(equipGun);
}

void UIWeaponAndChestboxPanel::Setup(const LevelCompleteInfo& completeInfo) {
    // Kept as a copy because Present and PresentEquip read it long after this call.
    info = completeInfo;
    SetChestBoxInfo(info.chestBoxIcon);
    WeaponInfo->Hide();
    if (info.weaponAvailable) SetWeaponInfo(info.gunType, info.weaponIcon, info.startWeaponUnlockProgress);
}

void UIWeaponAndChestboxPanel::SetChestBoxInfo(const Asset<Sprite>& icon) {
    // A level without a chest has no icon, and the image is switched off with it.
    chestBoxIcon->SetActive(static_cast<bool>(icon));
    chestBoxIcon->SetSprite(icon);
}

void UIWeaponAndChestboxPanel::SetWeaponInfo(GunType gunType, const Asset<Sprite>& icon, float startProgress) {
    weaponIcon->SetSprite(icon);
    weaponName->SetText(GameManager::Instance->weaponDataManager->GetWeaponDataOfType(gunType)->Title);
    ShowProgress(startProgress);
}

void UIWeaponAndChestboxPanel::ShowProgress(float percent) {
    // The text drops the fraction while the slider keeps it: 99.6 reads 99% with the slider at
    // 0.996, so 100% is not shown early.
    weaponUnlockProgressText->SetText(Format("{}%", static_cast<int>(percent)));
    weaponUnlockProgressSlider->SetValue(percent / 100);
}

Routine UIWeaponAndChestboxPanel::Present() {
    if (!info.weaponAvailable) co_return ShowContinueButton();
    co_await SlideGunIn();
    co_await SetWeaponProgress(info.startWeaponUnlockProgress, info.endWeaponUnlockProgress, 0.1f);
    // Decided only once the bar has been filled, from the end value. A gun at 100 or more counts
    // as unlocked.
    isWeaponClaim = info.endWeaponUnlockProgress >= 100;
    if (isWeaponClaim) co_await AnnounceNewGun();
    if (!info.chestBoxAvailable) co_return ShowContinueButton();
    // A new gun shrinks away in the middle, where the chest then pops up; an unfinished one slides
    // off to the right.
    if (isWeaponClaim) {
        co_await TuckGunAway();
    } else {
        co_await SlideGunOut();
    }
    co_await ShowChestBox();
}

Routine UIWeaponAndChestboxPanel::SlideGunIn() {
    const Ref<UiRect> block = WeaponInfo->rect;
    block->SetAnchoredPosition({-offScreenX, block->AnchoredPosition().y});
    // The fade and the slide start together, and the wait covers the longer of the two.
    Tweens().Fade(WeaponInfo->CG, 1, 0.1f).Unscaled();
    Tweens().SlideAxis(block, 0, 0, 0.2f).WithEase(Ease::Linear).Unscaled();
    co_await RealSeconds(0.2f);
}

Routine UIWeaponAndChestboxPanel::SetWeaponProgress(float startProgress, float endProgress, float delay) {
    co_await RealSeconds(delay);
    Tweens().Value(startProgress, endProgress, 0.6f, [this](float percent) { ShowProgress(percent); }).Unscaled();
    co_await RealSeconds(0.6f);
}

Routine UIWeaponAndChestboxPanel::AnnounceNewGun() {
    NewGunText->SetActive(true);
    weaponUnlockProgressSlider->SetActive(false);
    WeaponShine->SetEnabled(true);
    PlaySound(AudioID::UIWeaponUnlock);
    Tweens()
        .Sequence()
        .Append(Tweens().Scale(NewGunText, 1.5f, 0.2f).WithEase(Ease::Linear))
        .Append(Tweens().Scale(NewGunText, 1, 0.1f).WithEase(Ease::Linear))
        .Unscaled();
    // As long as the two scale steps together, 0.2 and 0.1.
    co_await RealSeconds(0.3f);
}

Routine UIWeaponAndChestboxPanel::TuckGunAway() {
    co_await RealSeconds(1.2f);
    NewGunText->SetActive(false);
    Tweens().MoveLocal(weaponIcon, Vec3(0), 0.6f).WithEase(Ease::InBack).Unscaled();
    Tweens()
        .Sequence()
        .Append(Tweens().Scale(weaponIcon, 1.25f, 0.2f))
        .Append(Tweens().Scale(weaponIcon, 0.3f, 0.2f))
        .Append(Tweens().Fade(WeaponInfo->CG, 0, 0.1f))
        .Unscaled();
    // Waits for the two scale steps only. The chest therefore starts to appear as the gun block
    // begins to fade.
    co_await RealSeconds(0.4f);
}

Routine UIWeaponAndChestboxPanel::SlideGunOut() {
    co_await RealSeconds(0.25f);
    Tweens().Fade(WeaponInfo->CG, 0, 0.3f).Unscaled();
    Tweens().SlideAxis(WeaponInfo->rect, 0, offScreenX, 0.3f).WithEase(Ease::InBack).Unscaled();
    // Twice the length of the slide, which leaves 0.3 seconds of empty screen before the chest.
    co_await RealSeconds(0.6f);
}

Routine UIWeaponAndChestboxPanel::ShowChestBox() {
    chestBoxIconHolder->SetActive(true);
    chestBoxIconHolder->SetLocalScale(0);
    Tweens().Scale(chestBoxIconHolder, 1, 0.3f).WithEase(Ease::OutBack, 3).Unscaled();
    co_await RealSeconds(0.3f);
    PopIn(chestBoxClaimButton);
}

void UIWeaponAndChestboxPanel::ShowContinueButton() {
    // No new gun means nothing to equip, so Continue stands alone in the middle.
    if (!ShouldShowWeaponEquipButton()) return PopIn(continueButton);
    // The first new gun is not the player's to turn down: the lobby's tutorial builds on it.
    if (!IsLobbyOpen() || info.gunType == GunType::MP5) return PopIn(equipButton);
    // With the lobby open and any later gun, the player may choose, so the two buttons stand side
    // by side.
    PopIn(continueButton, -pairedButtonX);
    PopIn(equipButton, pairedButtonX);
}

Routine UIWeaponAndChestboxPanel::PresentEquip(Callback<> onComplete) {
    // Clears whatever the page ended on. Either path may have led here, so the chest and both
    // buttons are all switched off.
    continueButton->SetActive(false);
    equipButton->SetActive(false);
    chestBoxIconHolder->SetActive(false);
    NewGunText->SetActive(false);
    WeaponShine->SetEnabled(false);
    // Tucking the gun away faded this block out, so it has to be made visible again.
    WeaponInfo->CG->SetAlpha(1);
    GunEquippedText->SetActive(true);
    PlaySound(AudioID::UIGunSelect);
    Tweens().Scale(weaponIcon, 1.3f, 0.3f).WithEase(Ease::Linear).Unscaled();
    co_await RealSeconds(0.3f);
    WeaponShine->SetEnabled(true);
    Tweens().Scale(weaponIcon, 1, 0.3f).WithEase(Ease::OutBack, 3).Unscaled();
    // Covers the 0.3 seconds of shrinking back and leaves the gun standing for another second
    // before the level moves on.
    co_await RealSeconds(1.3f);
    onComplete();
}

}  // namespace duskline
