#pragma once

#include "economy/level_end/level_complete_info.h"

namespace duskline {

class FadeRevelItem;
class UiButton;
class UiGroup;
class UiImage;
class UiShine;
class UiSlider;
class UiText;

/// The last page of a won level: the next gun's progress, then the level's chest or the way on. It runs on real time.
class UIWeaponAndChestboxPanel final : public Component {
public:
    /// Raised once, by the button that ends the level, with whether to take up the gun just unlocked.
    Event<bool> OnChestBoxClaimEvent;

    /// Fills the page, with everything still hidden.
    void Setup(const LevelCompleteInfo& completeInfo);
    /// Whether this level unlocked the gun; known once its progress has been shown.
    bool ShouldShowWeaponEquipButton() const { return isWeaponClaim; }
    /// Plays the page up to its buttons.
    void ResourceAndWeaponUpdate() { StartRoutine(Present()); }
    /// Shows the new gun being taken up, and calls back.
    void ShowWeaponClaim(Callback<> onComplete) { StartRoutine(PresentEquip(onComplete)); }

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Claim(bool equipGun);
    void SetChestBoxInfo(const Asset<Sprite>& icon);
    void SetWeaponInfo(GunType gunType, const Asset<Sprite>& icon, float startProgress);
    void ShowProgress(float percent);
    void ShowContinueButton();
    Routine Present();
    Routine SlideGunIn();
    /// In percent.
    Routine SetWeaponProgress(float startProgress, float endProgress, float delay);
    Routine AnnounceNewGun();
    Routine TuckGunAway();
    Routine SlideGunOut();
    Routine ShowChestBox();
    Routine PresentEquip(Callback<> onComplete);

    Ref<UiGroup> canvasGroup;
    Ref<Transform> chestBoxIconHolder;
    Ref<UiImage> chestBoxIcon;
    Ref<UiButton> chestBoxClaimButton;
    Ref<UiButton> continueButton;
    Ref<UiButton> equipButton;
    Ref<FadeRevelItem> WeaponInfo;
    Ref<UiImage> weaponIcon;
    Ref<UiText> weaponName;
    Ref<UiShine> WeaponShine;
    Ref<UiSlider> weaponUnlockProgressSlider;
    Ref<UiText> weaponUnlockProgressText;
    Ref<Transform> NewGunText;
    Ref<SceneObject> GunEquippedText;

    LevelCompleteInfo info;
    /// This level unlocked the gun.
    bool isWeaponClaim = false;
};

}  // namespace duskline
