/*
 * Runs the weapon page: a row of gun cards, the showcase, the stats and the action button. Two
 * guns matter here: the equipped one, held by Guns(), and the highlighted one, which the page
 * shows and its buttons act on. Opening the page, tapping a card, equipping and upgrading all lead
 * to SetupGun, which redraws everything from the highlighted gun. Changes of resources refresh the
 * action button and the upgrade alert after a short delay.
 */
#include "lobby/weapons/ui_inventory_weapon_manager.h"

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/dialogs/ui_get_missing_resource.h"
#include "lobby/readouts/ui_stat_info.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/weapons/weapon_showcase.h"
#include "lobby/weapons/weapon_skin_panel.h"
#include "lobby/widgets/ui_requirement_system.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/haptics/vibration_manager.h"
#include "toolkit/widgets/scroll_rect_focus.h"

namespace duskline {
namespace {

constexpr int firstLevelWithBadge = 5;
/// The power at which the damage bar is full.
constexpr float fullPower = 310;
constexpr float badgeDelaySeconds = 0.1f;

std::string AnalyticsName(const WeaponData& gun) {
    return ToLower(EnumName(gun.gunType));
}

}  // namespace

REGISTER_COMPONENT(UIInventoryWeaponManager);

void UIInventoryWeaponManager::Describe(Fields& fields) {
    fields.Required("weaponTabWindow", weaponTabWindow);
    fields.Required("showcase", showcase);
    fields.Required("skinPanel", skinPanel);
    fields.Required("weaponScrollRect", weaponScrollRect);
    fields.Required("cardTemplate", cardTemplate);
    fields.Required("weaponNameText", weaponNameText);
    fields.Required("damageStat", damageStat);
    fields.Required("ammoStat", ammoStat);
    fields.Required("fireRateStat", fireRateStat);
    fields.Required("reloadTimeStat", reloadTimeStat);
    fields.Required("actions", actions);
    fields.Required("NavBarGunUpgradeAlert", NavBarGunUpgradeAlert);
    fields.Required("NavBarGunUpgradeBanner", NavBarGunUpgradeBanner);
}

GunType UIInventoryWeaponManager::selectedLightGunType() {
    return Guns().GetSelectedWeaponType();
}

void UIInventoryWeaponManager::OnCreate() {
    Store().OnResourceAmountChangeEvent.Subscribe(this, &UIInventoryWeaponManager::OnResourceAmountChange);
    weaponTabWindow->OnToggleEvent.Subscribe(this, &UIInventoryWeaponManager::OnToggleWeaponTab);
    // The level is read once, when the component is created; reaching level 5 afterwards does not
    // switch these on by itself.
    const bool showsBadges = LevelProgressionManager::LevelNumber() >= firstLevelWithBadge;
    NavBarGunUpgradeAlert->SetActive(showsBadges);
    NavBarGunUpgradeBanner->SetActive(showsBadges);
    SetupWeaponButtons();
    AfterRealTime(badgeDelaySeconds, [this] { HandleLightGunAlert(); });
}

void UIInventoryWeaponManager::SetupWeaponButtons() {
    for (const Asset<WeaponData>& gun : Guns().GetAllPlayerWeaponDataList()) {
        const auto card =
            weaponButtons.emplace_back(Instantiate<UIWeaponItem>(cardTemplate, weaponScrollRect->Content()));
        card->Init(gun, gun->gunType == selectedLightGunType());
        // Of the locked guns, only the next one to be unlocked shows its progress.
        card->ToggleUnlockProgressState(!gun->IsUnlocked() && gun == Guns().GetNextUnlockWeaponData());
        // A progress of 45 becomes 0.45; the cast comes before the division so that the fraction
        // is kept.
        card->SetUnlockProgress(static_cast<float>(gun->UnlockProgress()) / 100);
        card->OnClickEvent.Subscribe(this, &UIInventoryWeaponManager::OnClickWeaponItemButton);
    }
}

void UIInventoryWeaponManager::OnToggleWeaponTab(bool state) {
    showcase->Toggle(state);
    if (!state) return;
    UILobbyManager::Instance->ShowHeader();
    StudioHelper::AnalyticsLogEvent(DV_Events::INVENTORY_CLICK, "");
    // Opening the page goes back to the equipped gun, whichever card was highlighted when it was
    // left.
    SetupGun(Guns().GetSelectedWeaponData());
    FocusOnNewlyUnlockedGun();
}

void UIInventoryWeaponManager::OnClickWeaponItemButton(Ref<UIWeaponItem> card) {
    // A tap on the card already shown would only turn the showcase and redraw the same gun.
    if (card->Weapon_Data == highlightedWeaponData) return;
    showcase->FaceGun();
    SetupGun(card->Weapon_Data);
}

void UIInventoryWeaponManager::SetupGun(Asset<WeaponData> gun) {
    // Has to be set first, because SetupActions and SetupGunStats read the gun from this field.
    highlightedWeaponData = gun;
    showcase->Show(*gun);
    for (const auto& card : weaponButtons) card->ToggleHighlightState(card->Weapon_Data == gun);
    skinPanel->SetupSkinUI(gun);
    SetupActions();
    SetupGunStats();
}

void UIInventoryWeaponManager::SetupActions() {
    using Type = UIRequirementSystem::Type;
    const WeaponData& gun = *highlightedWeaponData;
    const RequirementState state =
        DecideRequirement(gun.IsUnlocked(), gun.gunType == selectedLightGunType(), gun.IsFullyUpgraded());
    // Only the equip and upgrade states get a handler; in any other state the button is set up
    // without one.
    if (state.type == Type::Equip) return actions->Setup(state, {this, &UIInventoryWeaponManager::OnClickEquip});
    if (state.type != Type::Upgrade) return actions->Setup(state);
    const Cost cost = gun.UpgradeRequirementAmountList();
    actions->Setup(state, {this, &UIInventoryWeaponManager::OnUpgradePressed}, gun.currentUpgradeLevel + 1, cost,
                   Guns().RV_Count);
    // The button beckons when the cost can be paid outright, or when gold can make up for what is
    // missing.
    actions->Beckon(Store().IsAmountAvailable(cost) || Store().IsGoldAvailableForMissingResources(cost));
}

void UIInventoryWeaponManager::SetupGunStats() {
    const WeaponData& gun = *highlightedWeaponData;
    const WeaponGlobalValue& best = Guns().GunGlobalValues;
    // The stored level counts from 0, so a gun at level 0 reads "Lv.1".
    weaponNameText->SetText(gun.Title + " <size=80%> (Lv." + std::to_string(gun.currentUpgradeLevel + 1) + ")");
    damageStat->SetInfo(gun.GetPower(), gun.GetNextPower(), fullPower);
    ammoStat->SetInfo(gun.GetAmmoCount(), gun.GetNextAmmoCount(), best.GLOBAL_MAX_AMMO);
    // Delays are turned into rates so that a faster gun fills more of the bar: a fireDelay of 0.2
    // gives 5, and a reloadTime of 2 gives 10 / 2 = 5. The best reload speed is multiplied by the
    // same 10 to stay on that scale.
    fireRateStat->SetInfo(1 / gun.fireDelay, -1, best.GLOBAL_FIRE_RATE);
    reloadTimeStat->SetInfo(10 / gun.reloadTime, -1, best.GLOBAL_RELOAD_SPEED * 10);
}

void UIInventoryWeaponManager::OnClickEquip() {
    // Comes before SetupGun, whose SetupActions compares the highlighted gun with the selected
    // type to choose the button's state.
    Guns().SetSelectedWeapon(highlightedWeaponData->gunType);
    for (const auto& card : weaponButtons) card->ToggleSelectedState(card->Weapon_Data == highlightedWeaponData);
    showcase->selectParticle->Play();
    SetupGun(highlightedWeaponData);
    HandleLightGunAlert();
    PlaySound(AudioID::UIGunSelect);
    StudioHelper::AnalyticsLogEvent(DV_Events::EQUIP_GUN, "inventory_" + AnalyticsName(*highlightedWeaponData));
}

void UIInventoryWeaponManager::OnUpgradePressed(bool isRv) {
    if (!isRv) return OnClickUpgrade();
    // Counted down before the upgrade, because UpgradeWeapon redraws the button with RV_Count.
    // This path takes no resources.
    --Guns().RV_Count;
    UpgradeWeapon();
}

void UIInventoryWeaponManager::OnClickUpgrade() {
    const Cost cost = highlightedWeaponData->UpgradeRequirementAmountList();
    if (Store().IsAmountAvailable(cost)) {
        Store().Pay(cost);
        UpgradeWeapon();
        return GameManager::Instance->vibrationManager->PlayHapticLight();
    }
    // Starts the upgrade again from the top: the cost is read and checked anew, then paid in the
    // usual way. It acts on the gun highlighted at that moment, since only this is captured.
    const auto toppedUp = [this] {
        OnClickUpgrade();
        StudioHelper::AnalyticsGunupgradeRV(AnalyticsName(*highlightedWeaponData),
                                            highlightedWeaponData->currentUpgradeLevel);
    };
    UILobbyManager::Instance->uIGetMissingResource->Show(cost, {this, toppedUp}, RewardAdType::WeaponUpgrade);
}

// Takes no payment and checks none; the callers settle that first. SetupGun follows the upgrade so
// that the level, stats and next cost on show are the new ones.
void UIInventoryWeaponManager::UpgradeWeapon() {
    Guns().UpgradeWeapon(highlightedWeaponData->gunType);
    SetupGun(highlightedWeaponData);
    showcase->upgradeParticle->Play();
    PlaySound(AudioID::UIGunUpgrade);
    StudioHelper::AnalyticsUpgradeGun(AnalyticsName(*highlightedWeaponData),
                                      AnalyticsText(highlightedWeaponData->currentUpgradeLevel));
}

void UIInventoryWeaponManager::OnResourceAmountChange(ResourceInfoPtr changed) {
    const ResourceType type = changed->resourceType;
    // Other resources are passed over, so they cause no redraw and no new check of the alert.
    if (type != ResourceType::Money && type != ResourceType::GoldBar && type != ResourceType::GunUpgradeShard) return;
    AfterRealTime(badgeDelaySeconds, [this] {
        // No gun is highlighted until the page has been opened for the first time, while resources
        // can change before that.
        if (highlightedWeaponData) SetupActions();
        HandleLightGunAlert();
    });
}

// Judges the equipped gun, not the highlighted one. Gold that could stand in for missing resources
// does not count here, so the action button may beckon while the alert stays off.
void UIInventoryWeaponManager::HandleLightGunAlert() const {
    const WeaponData& gun = *Guns().GetSelectedWeaponData();
    const bool isDue =
        gun.IsUnlocked() && !gun.IsFullyUpgraded() && Store().IsAmountAvailable(gun.UpgradeRequirementAmountList());
    GameManager::Instance->Alert_Manager->SetAlert(AlertType::LIGHT_GUN_UPGRADE, isDue);
}

void UIInventoryWeaponManager::FocusOnNewlyUnlockedGun() {
    // Works on a copy, so that filtering out the other cards leaves weaponButtons whole.
    std::vector<Ref<UIWeaponItem>> fresh = weaponButtons;
    std::erase_if(fresh, [](const auto& card) { return !card->ShouldShowUnlockVFX(); });
    // With several newly unlocked guns the row scrolls to the last of them; with none, to the
    // equipped gun.
    const Tween scroll = FocusOnItem(fresh.empty() ? selectedLightGunType() : fresh.back()->Weapon_Data->gunType);
    if (fresh.empty()) return;
    UILobbyManager::Instance->ToggleAllGraphicRaycasts(false);
    // Raycasts come back in OnKill, so a scroll cut short by the KillTweens in FocusOnItem does
    // not leave the lobby without touch. The list is captured by value because it has to outlive
    // this call.
    scroll.Delay(0.1f).OnKill([] { UILobbyManager::Instance->ToggleAllGraphicRaycasts(true); }).OnComplete([fresh] {
        for (const auto& card : fresh) card->PlayUnlockParticle();
    });
}

Tween UIInventoryWeaponManager::FocusOnItem(GunType type) {
    const auto card =
        std::ranges::find_if(weaponButtons, [type](const auto& item) { return item->Weapon_Data->gunType == type; });
    // At a card's edge, so that neither a card nor its NEW tag is cut at the left.
    const Ref<UiRect> rect = card == weaponButtons.end() ? nullptr : UiRect::From((*card)->GetTransform().Get());
    const float position = ScrollRectFocus::WholeItemsHorizontalPosition(weaponScrollRect, rect);
    // An earlier scroll that is still running would otherwise keep writing the position against
    // the new one.
    KillTweens(weaponScrollRect);
    return Tweens().Property<float>(
        weaponScrollRect, [this] { return weaponScrollRect->HorizontalPosition(); },
        [this](float at) { weaponScrollRect->SetHorizontalPosition(at); }, position, 0.7f);
}

}  // namespace duskline
