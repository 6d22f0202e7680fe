/*
 * Shows the one action that a gun or a wayfarer offers and carries it out. The two asset overloads
 * of Setup remember the asset and the owner's callback, ask DecideRequirement for the state and
 * pass a fitting handler to the general Setup, which switches the widgets. Upgrades paid with
 * resources go through PayOrOffer, while the others skip payment; both end in Celebrate, which
 * calls the owner back. The handlers read the remembered asset when they run, so they act on the
 * one from the latest Setup of that kind.
 */
#include "lobby/widgets/ui_requirement_system.h"

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "lobby/dialogs/ui_get_missing_resource.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "lobby/widgets/upgrade_button.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {

REGISTER_COMPONENT(UIRequirementSystem);

void ShowCost(const std::vector<Ref<UIResourceViewBase>>& views, const Cost& cost) {
    // Cost line i goes to view i. With three views and two lines the third view is hidden; lines
    // beyond the last view are not shown.
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->SetActive(i < cost.size());
        if (i < cost.size())
            views[i]->SetData(Store().GetResourceInfoOfType(cost[i].resourceType), cost[i].RequiredAmount);
    }
}

void UIRequirementSystem::Describe(Fields& fields) {
    fields.Required("upgradeHolder", upgradeHolder);
    fields.Required("maxUpgradeHolder", maxUpgradeHolder);
    fields.Optional("maxMark", maxMark);
    fields.Required("upgradeButton", upgradeButton);
    fields.Optional("alertTracker", alertTracker);
    fields.Required("equipButton", equipButton);
    fields.Required("lockButton", lockButton);
    fields.Required("resourcesHolder", resourcesHolder);
    fields.Required("upgradeResourceViews", upgradeResourceViews);
    fields.Optional("UpgradeEffect", UpgradeEffect);
}

void UIRequirementSystem::Setup(RequirementState state, Callback<bool> action, int level, const Cost& cost,
                                int rvCount) {
    const Type type = state.type;
    // All four parts are set from the same type, so at most one is visible, and None hides them
    // all.
    equipButton->SetActive(type == Type::Equip);
    lockButton->SetActive(type == Type::Lock);
    upgradeHolder->SetActive(type == Type::Upgrade);
    maxUpgradeHolder->SetActive(type == Type::Max);
    if (maxMark) maxMark->SetActive(state.showsMaxMark);
    // The handler is set anew so that the button equips the item now shown. The flag has no
    // meaning here, as the equip handlers take no argument.
    if (type == Type::Equip) equipButton->SetOnClick(this, [action] { action(true); });
    if (type != Type::Upgrade) return;
    upgradeButton->Setup(level, cost, rvCount, action);
    resourcesHolder->SetActive(!cost.empty());
    ShowCost(upgradeResourceViews, cost);
}

void UIRequirementSystem::Setup(Asset<WeaponData> gun, Callback<> onChanged) {
    weaponData = gun;
    onCallBackAction = onChanged;
    const RequirementState state =
        DecideRequirement(gun->IsUnlocked(), gun->gunType == Guns().GetSelectedWeaponType(), gun->IsFullyUpgraded());
    if (state.type == Type::Equip) return Setup(state, {this, &UIRequirementSystem::EquipWeapon});
    // Lock and Max offer nothing to press, so the default empty action, level and cost are enough.
    if (state.type != Type::Upgrade) return Setup(state);
    Setup(state, {this, &UIRequirementSystem::OnWeaponUpgradeClick}, gun->currentUpgradeLevel + 1,
          gun->UpgradeRequirementAmountList(), Guns().RV_Count);
}

void UIRequirementSystem::Setup(Asset<PlayableCharacterData> character, Callback<> onChanged) {
    characterData = character;
    onCallBackAction = onChanged;
    const RequirementState state = DecideRequirement(
        character->isUnlocked, character == Roster().GetSelectedPlayableCharacterData(), character->IsFullyMaxedOut());
    if (state.type == Type::Equip) return Setup(state, {this, &UIRequirementSystem::EquipCharacter});
    if (state.type != Type::Upgrade) return Setup(state);
    Setup(state, {this, &UIRequirementSystem::OnCharacterUpgradeClick}, character->currentUpgradeLevel,
          character->UpgradeRequirementAmountList(), Roster().RV_Count);
}

void UIRequirementSystem::EquipWeapon() {
    Guns().SetSelectedWeapon(weaponData->gunType);
    onCallBackAction();
}

void UIRequirementSystem::EquipCharacter() {
    Roster().SetSelectedPlayerCharacter(characterData->playableCharacterType);
    onCallBackAction();
}

void UIRequirementSystem::PayOrOffer(const Cost& cost, Callback<> purchase, RewardAdType adType) {
    // The same purchase callback serves both routes: it runs at once when the store can cover the
    // cost, and otherwise goes to the missing-resource dialog with the ad placement.
    if (Store().IsAmountAvailable(cost)) return purchase();
    UILobbyManager::Instance->uIGetMissingResource->Show(cost, purchase, adType);
}

void UIRequirementSystem::OnWeaponUpgradeClick(bool isRvActive) {
    if (!isRvActive) {
        // PayOrOffer only checks the amounts, so the purchase passes true to take the cost itself.
        return PayOrOffer(weaponData->UpgradeRequirementAmountList(), {this, [this] { WeaponUpgrade(true); }},
                          RewardAdType::WeaponUpgrade);
    }
    // The count drops before the upgrade because Celebrate calls the owner back, and a Setup from
    // there hands the count to the upgrade button. With a count of 2, that refresh already gets 1.
    --Guns().RV_Count;
    WeaponUpgrade(false);
}

void UIRequirementSystem::OnCharacterUpgradeClick(bool isRvActive) {
    if (!isRvActive) {
        return PayOrOffer(characterData->UpgradeRequirementAmountList(), {this, [this] { CharacterUpgrade(true); }},
                          RewardAdType::CharacterUpgrade);
    }
    --Roster().RV_Count;
    CharacterUpgrade(false);
}

void UIRequirementSystem::WeaponUpgrade(bool isSubtract) {
    // The price is read when the purchase runs, not when the button was set up, and is paid before
    // the upgrade, so nothing the upgrade changes can alter it.
    if (isSubtract) Store().Pay(weaponData->UpgradeRequirementAmountList());
    Guns().UpgradeWeapon(weaponData->gunType);
    StudioHelper::AnalyticsUpgradeGun(ToLower(EnumName(weaponData->gunType)),
                                      AnalyticsText(weaponData->currentUpgradeLevel));
    Celebrate();
}

void UIRequirementSystem::CharacterUpgrade(bool isSubtract) {
    // Characters are identified by a ResourceType, which serves here as the key for both the
    // upgrade and the analytics name.
    const ResourceType type = characterData->playableCharacterType;
    if (isSubtract) Store().Pay(characterData->UpgradeRequirementAmountList());
    Roster().OnUpgrade(type);
    StudioHelper::AnalyticsUpgradeWayfarer(ToLower(EnumName(type)), AnalyticsText(characterData->currentUpgradeLevel));
    Celebrate();
}

void UIRequirementSystem::Beckon(bool state) {
    if (alertTracker) alertTracker->SetAlertForced(state);
    upgradeButton->ShinyActive(state);
}

void UIRequirementSystem::Celebrate() {
    PlaySound(AudioID::UIGunUpgrade);
    // The owner refreshes first, so the effect plays over the updated area, and the forced alert
    // is hidden after whatever the refresh did to it.
    onCallBackAction();
    if (UpgradeEffect) UpgradeEffect->Play();
    if (alertTracker) alertTracker->HideAlertForced();
}

}  // namespace duskline
