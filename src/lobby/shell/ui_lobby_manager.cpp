/*
 * Binds the lobby's screens to one shared instance and drives what spans them: touch input, header
 * and bottom bar, tab changes and reward card flights. OnLoaded fills the references, OnCreate
 * blocks touches for a second and subscribes to tab changes, and OnStart readies input and the
 * login bonus, so the later hooks rely on the earlier ones. MoveRewardCards starts the FlyCards
 * routine, which asks RewardCardTarget for each card's destination and reports progress through
 * the callbacks in CardFlight.
 */
#include "lobby/shell/ui_lobby_manager.h"

#include "combat/hud/input_manager.h"
#include "core/game_manager.h"
#include "economy/chest_screens/ui_chest_open_panel.h"
#include "economy/chest_screens/ui_chest_slot_manager.h"
#include "economy/merge/ui_merge_system.h"
#include "economy/merge/ui_merging_view_manager.h"
#include "economy/roulette/wayfarers_luck.h"
#include "economy/trials/trial_manager.h"
#include "economy/trials/ui_trial_manager.h"
#include "engagement/daily_bonus/daily_login_bonus.h"
#include "engagement/tutorials/ui_lobby_tutorial.h"
#include "engine/core/type_name.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_canvas.h"
#include "lobby/characters/ui_inventory_character_manager.h"
#include "lobby/dialogs/ui_get_missing_resource.h"
#include "lobby/dialogs/ui_lobby_common_canvas.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/gear/ui_inventory_selected_gear_manager.h"
#include "lobby/home/ui_main_menu.h"
#include "lobby/settings/setting_menu.h"
#include "lobby/shop/shop_system.h"
#include "lobby/weapons/ui_inventory_weapon_manager.h"
#include "lobby/widgets/ui_common_header.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/screen/common_stuffs.h"

namespace duskline {
namespace {

/// The lobby takes no touches while it assembles.
constexpr float assemblySeconds = 1;
constexpr float shopScrollDelay = 0.2f;
constexpr float shopScrollSeconds = 0.5f;
constexpr float cardFlightSeconds = 0.7f;
// Spaces out the starts: the fifth card leaves 0.4 s after the first, lands at 1.1 s and has
// shrunk away at 1.4 s.
constexpr float secondsBetweenCards = 0.1f;

}  // namespace

REGISTER_COMPONENT(UILobbyManager);

void UILobbyManager::Describe(Fields& fields) {
    fields.Required("rewardCardHolder", rewardCardHolder);
    fields.Required("weaponPoint", weaponPoint);
    fields.Required("wayfarerPoint", wayfarerPoint);
    fields.Required("shopPoint", shopPoint);
}

// Searches hidden children too, as a screen may start inactive. A missing one is reported and
// leaves the reference empty, so later calls through it have nothing to reach.
template <class T>
void UILobbyManager::Link(Ref<T>& screen) {
    screen = GetInChildren<T>(Search::IncludeInactive);
    if (!screen) ReportFault(Format("the lobby has no {}", TypeName(typeid(T))));
}

void UILobbyManager::OnLoaded() {
    Instance = this;
    GetAllGraphicRaycasts();
    Link(uIMainMenu);
    Link(uIChestSlotManager);
    Link(uIChestOpenPanel);
    Link(wayfarersLuck);
    Link(uIInventoryWeaponManager);
    Link(uIInventoryCharacterManager);
    Link(uiInventoryGearManager);
    Link(uiInventorySelectedGearManager);
    Link(UiMergeSystem);
    Link(uIMergingViewManager);
    Link(uiLobbyCommonCanvas);
    Link(shopSystem);
    Link(uITrialManager);
    Link(uILobbyTutorial);
    Link(bottomNavTabSystem);
    Link(dailyLoginBonus);
    Link(uIGetMissingResource);
    Link(uICommonHeader);
}

void UILobbyManager::OnCreate() {
    bottomNavTabSystem->OnTabSelectEvent.Subscribe(this, &UILobbyManager::OnBottomTabWindowOpen);
    ToggleAllGraphicRaycasts(false);
    After(assemblySeconds, [this] { ToggleAllGraphicRaycasts(true); });
}

void UILobbyManager::OnStart() {
    const Ref<GameManager> game = GameManager::Instance;
    game->inputManager->Init();
    game->inputManager->ToggleInput(true);
    game->settingMenu->ToggleSettingsButton(false);
    game->trialManager->ClaimBossRushReward();
    game->commonStuffs->CheckInternet();
    dailyLoginBonus->CheckForLoginBonusAvailability(true);
}

void UILobbyManager::ShowHeader() {
    uICommonHeader->Show();
}

void UILobbyManager::HideHeader() {
    uICommonHeader->Hide();
}

void UILobbyManager::ToggleTopAndBottomPanels(bool state) {
    state ? ShowHeader() : HideHeader();
    ToggleBottomTab(state);
}

void UILobbyManager::ToggleBottomTab(bool state) {
    bottomNavTabSystem->ToggleUI(state);
}

void UILobbyManager::ToggleNavigation(bool state) {
    ToggleBottomTab(state);
    uICommonHeader->ChangeResourceButtonState(state);
}

void UILobbyManager::OpenBottomTabWindow(BottomTabType type) {
    bottomNavTabSystem->GoToTab(static_cast<int>(type), true);
}

void UILobbyManager::GoToShopCurrencySection() {
    OpenBottomTabWindow(BottomTabType::Shop);
    // ScrollMove takes the duration before the delay: the list waits 0.2 s, then takes 0.5 s to
    // reach the bottom.
    shopSystem->ScrollMove(true, shopScrollSeconds, shopScrollDelay);
}

// Opening the shop refreshes its crates and badges. Opening another tab sends the shop list back
// to the top at once, which also cancels a scroll still pending there.
void UILobbyManager::OnBottomTabWindowOpen(int index) {
    if (index == static_cast<int>(BottomTabType::Shop)) return shopSystem->UpdateShopItemUis();
    shopSystem->ScrollMove(false, 0, 0);
}

// Gathers the canvases once, at load; one added later is not covered by the touch toggle.
void UILobbyManager::GetAllGraphicRaycasts() {
    allGraphicRaycasters = GetAllInChildren<UiCanvas>(Search::IncludeInactive);
}

void UILobbyManager::ToggleAllGraphicRaycasts(bool state) {
    for (const Ref<UiCanvas>& canvas : allGraphicRaycasters) canvas->SetTakesTouches(state);
}

// Picks where a kind's card lands. The header kinds go first and use the position of their icon;
// the rest share three points set in the fields. The range test relies on the order of
// ResourceType, so a value inserted between MedkitShard and GearHelmet also lands at
// wayfarerPoint. Gives null for a kind with no place.
Ref<Transform> UILobbyManager::RewardCardTarget(ResourceType type) const {
    using enum ResourceType;
    if (type == Money || type == GoldBar || type == Skipit) {
        return uICommonHeader->GetResourceView(type)->Icon()->GetTransform();
    }
    if (type == WayfarerTag) return shopPoint;
    if (type == GunUpgradeShard || type == Wrench) return weaponPoint;
    const bool isShardOrItem = type >= MedkitShard && type <= GearHelmet;
    return type == FighterBadge || isShardOrItem || IsCharacter(type) ? wayfarerPoint : nullptr;
}

Vec3 UILobbyManager::GetRewardCardTargetPoint(ResourceType resourceType) const {
    if (const Ref<Transform> target = RewardCardTarget(resourceType)) return target->Position();
    Log::Info(Format("{} no target point found", EnumName(resourceType)));
    return {};
}

void UILobbyManager::MoveRewardCards(std::vector<Ref<UIResourceViewBase>> rewardViewList, CardFlight flight) {
    StartRoutine(FlyCards(std::move(rewardViewList), std::move(flight)));
}

// Takes both arguments by value, because the routine still uses them after MoveRewardCards has
// returned.
Routine UILobbyManager::FlyCards(std::vector<Ref<UIResourceViewBase>> cards, CardFlight flight) {
    for (const auto& card : cards) card->GetTransform()->SetParent(rewardCardHolder);
    co_await Seconds(flight.initialDelay);
    // Drops cards that went away during the wait, so that the count below covers just the cards
    // that will fly.
    std::erase(cards, nullptr);
    // Shared by the callbacks of all cards, which run after this routine has ended.
    const auto stillFlying = std::make_shared<std::size_t>(cards.size());
    float delay = 0;
    for (const auto& card : cards) {
        const auto vanished = [=] {
            // With three cards the count goes 3, 2, 1, 0, and the last to vanish raises
            // OnComplete, before its own object is destroyed.
            if (--*stillFlying == 0) flight.OnComplete();
            if (flight.destroyOnComplete) card->DestroyObject();
        };
        Tweens().PunchScale(card, 0.13f, 0.2f, {.vibrato = 3}).Delay(delay / 2).OnComplete([=, this] {
            if (flight.targetScale) Tweens().Scale(card, *flight.targetScale, cardFlightSeconds);
        });
        Tweens()
            .Move(card, GetRewardCardTargetPoint(card->type), cardFlightSeconds)
            .WithEase(Ease::InBack, 1)
            .Delay(delay)
            .OnStart([=] { flight.OnStepStart(card); })
            .OnComplete([=, this] {
                flight.OnStepComplete(card);
                PlaySound(AudioID::ItemCollect);
                Tweens().Scale(card, 0, 0.3f).WithEase(Ease::InBack).OnComplete(vanished);
            });
        delay += secondsBetweenCards;
    }
}

}  // namespace duskline
