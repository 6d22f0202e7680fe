#pragma once

#include "economy/resources/upgrade_requirement_info.h"
#include "lobby/widgets/requirement_state.h"

namespace duskline {

class AlertTracker;
class ParticleEmitter;
class UiButton;
class UIResourceViewBase;
class UpgradeButton;
struct PlayableCharacterData;
struct WeaponData;
enum class RewardAdType;

/// Shows a cost on as many of the views as it has lines, against what the player owns, and hides the rest.
void ShowCost(const std::vector<Ref<UIResourceViewBase>>& views, const Cost& cost);

/// The action area of a gun or a character: locked, equip, upgrade with its cost, or fully upgraded.
class UIRequirementSystem final : public Component {
public:
    using Type = RequirementType;

    /// The callback runs after an upgrade or an equip, for the owner to set the area up again.
    void Setup(Asset<WeaponData> gun, Callback<> onChanged);
    void Setup(Asset<PlayableCharacterData> character, Callback<> onChanged);
    /// The action equips, or upgrades and is told whether an ad or a ticket paid.
    void Setup(RequirementState state, Callback<bool> action = {}, int level = 0, const Cost& cost = {},
               int rvCount = 0);
    /// Shows or hides the upgrade's badge and shine.
    void Beckon(bool state);

private:
    void Describe(Fields& fields) override;
    void EquipWeapon();
    void EquipCharacter();
    void PayOrOffer(const Cost& cost, Callback<> purchase, RewardAdType adType);
    void OnWeaponUpgradeClick(bool isRvActive);
    void WeaponUpgrade(bool isSubtract);
    void OnCharacterUpgradeClick(bool isRvActive);
    void CharacterUpgrade(bool isSubtract);
    void Celebrate();

    Ref<SceneObject> upgradeHolder;
    Ref<SceneObject> maxUpgradeHolder;
    Ref<SceneObject> maxMark;
    Ref<UpgradeButton> upgradeButton;
    Ref<AlertTracker> alertTracker;
    Ref<UiButton> equipButton;
    Ref<SceneObject> lockButton;
    Ref<SceneObject> resourcesHolder;
    std::vector<Ref<UIResourceViewBase>> upgradeResourceViews;
    Ref<ParticleEmitter> UpgradeEffect;
    Asset<PlayableCharacterData> characterData;
    Asset<WeaponData> weaponData;
    Callback<> onCallBackAction;
};

}  // namespace duskline
