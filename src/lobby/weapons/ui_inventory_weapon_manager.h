#pragma once

#include "economy/resources/resource_info.h"
#include "lobby/weapons/ui_weapon_item.h"

namespace duskline {

class TabWindow;
class UIRequirementSystem;
class UIStatInfo;
class UiScrollView;
class WeaponShowcase;
class WeaponSkinPanel;

/// The weapons tab: a card for each gun, and the highlighted one's stats, equipping and upgrades.
class UIInventoryWeaponManager final : public Component {
public:
    /// In unlock order.
    Ref<UIWeaponItem> GetLightGunUIItemAtIndex(int index) const { return weaponButtons.at(index); }
    static GunType selectedLightGunType();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void SetupWeaponButtons();
    void OnToggleWeaponTab(bool state);
    void OnClickWeaponItemButton(Ref<UIWeaponItem> card);
    void SetupGun(Asset<WeaponData> gun);
    void SetupActions();
    void SetupGunStats();

    void OnClickEquip();
    void OnUpgradePressed(bool isRv);
    void OnClickUpgrade();
    void UpgradeWeapon();

    void OnResourceAmountChange(ResourceInfoPtr changed);
    void HandleLightGunAlert() const;

    void FocusOnNewlyUnlockedGun();
    Tween FocusOnItem(GunType type);

    Ref<TabWindow> weaponTabWindow;
    Ref<WeaponShowcase> showcase;
    Ref<WeaponSkinPanel> skinPanel;
    Ref<UiScrollView> weaponScrollRect;
    Asset<Template> cardTemplate;
    Ref<UiText> weaponNameText;
    Ref<UIStatInfo> damageStat;
    Ref<UIStatInfo> ammoStat;
    Ref<UIStatInfo> fireRateStat;
    Ref<UIStatInfo> reloadTimeStat;
    /// Locked, equip, upgrade, or fully upgraded.
    Ref<UIRequirementSystem> actions;
    /// On the bottom bar; hidden until upgrades are worth a mention.
    Ref<SceneObject> NavBarGunUpgradeAlert;
    Ref<SceneObject> NavBarGunUpgradeBanner;

    std::vector<Ref<UIWeaponItem>> weaponButtons;
    /// Empty until the tab is first shown.
    Asset<WeaponData> highlightedWeaponData;
};

}  // namespace duskline
