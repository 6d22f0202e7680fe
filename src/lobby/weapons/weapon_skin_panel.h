#pragma once

#include "combat/guns/weapon_data.h"

namespace duskline {

class UIWeaponSkin;
class UiImage;
class UiText;
class WeaponShowcase;

/// The skins of the gun on show: look at one, buy it, wear it. A locked gun's can only be looked at.
class WeaponSkinPanel final : public Component {
public:
    /// Starts on the skin that the gun wears.
    void SetupSkinUI(Asset<WeaponData> shownGun);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void SetupSkinSelectionButton();
    void OnClickSkinButton(int index);
    void OnClickPurchaseSkin();
    void OnSelectSkin();

    Ref<WeaponShowcase> showcase;
    std::vector<Ref<UIWeaponSkin>> skinItems;
    Ref<Transform> skinButtonHolder;
    Ref<Transform> skinPurchaseButton;
    Ref<SceneObject> skinSelectButton;
    Ref<SceneObject> skinSelectedButton;
    Ref<SceneObject> skinLockedButton;
    Ref<UiImage> skinResourceReqImage;
    Ref<UiText> skinResourceReqText;

    Asset<WeaponData> gun;
    /// The one being looked at.
    int currentSkinIndex = 0;
};

}  // namespace duskline
