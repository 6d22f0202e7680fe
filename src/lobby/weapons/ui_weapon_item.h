/*
 * Declares the card as a passive view: its owner calls the toggles and listens for clicks, while
 * the card itself remembers its gun and whether it is unlocked.
 */
#pragma once

#include "combat/guns/weapon_data.h"

namespace duskline {

class ParticleEmitter;
class UiImage;
class UiText;

/// A gun's card on the weapons tab.
class UIWeaponItem final : public Component {
public:
    // Raised on every click, locked or not, and before the card hides its new header.
    Event<Ref<UIWeaponItem>> OnClickEvent;
    Asset<WeaponData> Weapon_Data;

    void Init(const Asset<WeaponData>& gun, bool isSelectedGun);
    void ToggleLockedState(bool locked);
    void ToggleSelectedState(bool selected);
    void ToggleHighlightState(bool state) { highlightedOutline->SetActive(state); }
    void ToggleReadyState(bool state) { readyBase->SetActive(state); }
    void ToggleUnlockProgressState(bool state) { unlockProgressHolder->SetActive(state); }
    // The ratio goes straight to the image's fill, with no clamping here.
    void SetUnlockProgress(float ratio);
    /// Whether it is unlocked, and that has not been celebrated yet.
    bool ShouldShowUnlockVFX() const;
    void PlayUnlockParticle();

private:
    void Describe(Fields& fields) override;
    void OnClick();
    std::string isNewHeaderShownKey() const;
    std::string isUnlockParticleShownKey() const;

    Ref<UiImage> icon;
    Ref<UiText> titleText;
    Ref<SceneObject> highlightedOutline;
    Ref<SceneObject> selectedBase;
    Ref<SceneObject> readyBase;
    Ref<SceneObject> lockedBase;
    Ref<SceneObject> unlockProgressHolder;
    Ref<UiImage> unlockFill;
    Ref<SceneObject> newHeader;
    Ref<ParticleEmitter> unlockParticle;
    // Written by ToggleLockedState alone. It is a copy of the gun's state, so a later unlock needs
    // that call again.
    bool isUnlocked = false;
};

}  // namespace duskline
