/*
 * Turns the end of a level into the screens that follow it. In normal play the rewards are stored
 * in levelCompleteInfo and the player's resources, the title plays, and ShowLevelEndPanel then
 * hands that same info to the last page and the reward panel. Trial mode skips all this and only
 * raises OnTrialEndEvent after a pause. Two events from those pages drive the rest: taking the
 * rewards hides the title and lets the header count up, and the claim on the last page leads to
 * the lobby or the next level. levelCompleteInfo must be filled before ShowLevelEndPanel runs.
 */
#include "economy/level_end/ui_game_over.h"

#include "combat/camera/camera_controller.h"
#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "core/level/level_manager.h"
#include "core/money/ad_manager.h"
#include "core/world/world.h"
#include "economy/chests/chest_system.h"
#include "economy/level_end/level_end_flow.h"
#include "economy/level_end/level_end_title.h"
#include "economy/level_end/level_end_ui.h"
#include "economy/level_end/ui_weapon_and_chestbox_panel.h"
#include "economy/managers.h"
#include "economy/resources/inventory_manager.h"
#include "economy/resources/resource_manager.h"
#include "lobby/widgets/ui_common_header.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

// The anchored height that the title rises to in both a win and a defeat, to make room for the
// screen below it.
constexpr float titleRestY = -195;
/// Real seconds in which the last kill plays out.
constexpr float victoryPause = 1;
constexpr float trialPause = 2.5f;
// Gives the panel and header a moment to appear before the world behind them is switched off.
constexpr float worldOffDelay = 0.3f;
constexpr float countInSeconds = 0.3f;

/// Gives the next gun this level's experience, and notes how far that took it.
void AdvanceNextGun(LevelCompleteInfo& info) {
    const Ref<WeaponDataManager> guns = GameManager::Instance->weaponDataManager;
    const Asset<WeaponData> gun = guns->GetNextUnlockWeaponData();
    // With no gun left to unlock, the weapon fields stay untouched, and ClaimLevelChest reads that
    // from weaponAvailable.
    if (!gun) return;
    info.weaponAvailable = true;
    info.gunType = gun->gunType;
    info.weaponIcon = gun->icon;
    // The start has to be read before the experience is added. Both readings use the gun fetched
    // above, so the end value belongs to it even if the experience completes it.
    info.startWeaponUnlockProgress = gun->UnlockProgress();
    guns->NextUnlockWeaponAddXp();
    info.endWeaponUnlockProgress = gun->UnlockProgress();
}

void ClaimLevelChest(LevelCompleteInfo& info) {
    // Passes true when no gun is on its way, so AdvanceNextGun must have run first.
    const Asset<ChestData> chest = GameManager::Instance->chestSystem->GetLevelCompleteChestBox(!info.weaponAvailable);
    if (!chest) return;
    info.chestBoxAvailable = true;
    info.chestBoxIcon = chest->m_ChestBoxSprite;
}

/// Stores the rewards, once, as they are: the multiplier page only adds its extra. So a game closed on the page that
/// follows keeps them, as it keeps a win's progress.
void PayRewards(const ResourceList& rewards) {
    for (const ResourceInfoPtr& reward : rewards) {
        Store().AddResource(reward->resourceType, reward->Amount);
    }
}

/// A win's gun experience, chest and rewards are stored here and now, and a defeat's rewards.
LevelCompleteInfo GetLevelCompleteInfo(bool isLevelFailed) {
    // Each call pays out again, so it must run just once per level end.
    const Ref<InventoryManager> inventory = GameManager::Instance->inventoryManager;
    LevelCompleteInfo info{.killCount = LevelManager::Instance->GetTotalKillCount(),
                           .headShotCount = LevelManager::Instance->GetTotalHeadShootCount()};
    info.rewards = inventory->GetLevelCompleteRewards(isLevelFailed, info.killCount);
    PayRewards(info.rewards);
    // A defeat ends here: no bonus, gun experience or chest.
    if (isLevelFailed) return info;

    const LevelCompleteBonus bonus = inventory->GetLevelCompleteBonus(info.killCount, info.headShotCount);
    info.killResourceInfo = bonus.kills;
    info.headShotResourceInfo = bonus.headShots;
    AdvanceNextGun(info);
    ClaimLevelChest(info);
    return info;
}

}  // namespace

REGISTER_COMPONENT(UIGameOver);

void UIGameOver::Describe(Fields& fields) {
    fields.Required("title", title);
    fields.Required("levelEndUI", levelEndUI);
    fields.Required("uiWeaponAndChestboxPanel", uiWeaponAndChestboxPanel);
    fields.Required("uiCommonHeader", uiCommonHeader);
}

void UIGameOver::OnStart() {
    levelEndUI->OnRewardsTakenEvent.Subscribe(this, &UIGameOver::HideTitle);
    // The stored amounts were held back by HoldBackRewards; this refresh brings the header up to
    // them.
    levelEndUI->OnRewardsTakenEvent.Subscribe(this, [this] { uiCommonHeader->UpdateResourceViews(countInSeconds, 0); });
    uiWeaponAndChestboxPanel->OnChestBoxClaimEvent.Subscribe(this, &UIGameOver::OnChestBoxClaim);
    GameManager::Instance->gameModeManager->SubscribeToLevelCompleteEvent();
}

void UIGameOver::OnNormalModeLevelComplete() {
    // A win is stored at once, before the pause and the title, while a defeat is stored only when
    // its screen is about to open.
    levelCompleteInfo = GetLevelCompleteInfo(false);
    AfterRealTime(victoryPause, [this] {
        ShowTitleAnimation(true, {this, [this] { ShowLevelEndPanel(true); }}, titleRestY);
    });
}

void UIGameOver::OnLevelFailEvent() {
    const auto showScreen = [this] {
        levelCompleteInfo = GetLevelCompleteInfo(true);
        ShowLevelEndPanel(false);
    };
    ShowTitleAnimation(false, {this, showScreen}, titleRestY);
}

void UIGameOver::OnTrialModeLevelComplete() {
    AfterRealTime(trialPause, [this] { OnTrialEndEvent.Raise(true); });
}

void UIGameOver::OnTrialModeLevelFail() {
    AfterRealTime(trialPause, [this] { OnTrialEndEvent.Raise(false); });
}

void UIGameOver::ShowTitleAnimation(bool isVictory, Callback<> onComplete, float targetYPos) {
    title->Play(isVictory);
    // The title starts to rise, then the callback opens the screen, and only then is the ad asked
    // for. On a defeat the callback also stores the rewards, so they are in before the ad.
    After(LevelManager::Instance->GetGameOverUIShowDelay(), [this, onComplete, targetYPos] {
        title->RiseTo(targetYPos);
        onComplete();
        GameManager::Instance->adManager->ShowInterstitialAd(InterstitialPlacement::LevelEnd);
    });
}

void UIGameOver::HideTitle() {
    title->SetActive(false);
}

void UIGameOver::ShowLevelEndPanel(bool levelComplete) {
    uiWeaponAndChestboxPanel->Setup(levelCompleteInfo);
    levelEndUI->ShowPanel(levelComplete, levelCompleteInfo);
    uiCommonHeader->Show();
    // Must follow the payout, since it works back from the stored amounts.
    HoldBackRewards();
    After(worldOffDelay, [] {
        CameraController::Instance->SwitchToOnlyUILayer();
        World::Instance->DisableWorld();
    });
}

// The rewards are stored already, but the header counts them in only when the player takes them, or an ad's extra
// comes in.
void UIGameOver::HoldBackRewards() {
    std::map<ResourceType, int> shown;
    for (const ResourceInfoPtr& reward : levelCompleteInfo.rewards) {
        // The stored amount goes in only on the first reward of a type; later ones just subtract.
        // With 150 gold stored after rewards of 30 and 20, the entry starts at 150, drops to 120,
        // then to 100, which is what the header shows.
        const auto [entry, isNew] = shown.try_emplace(reward->resourceType, Store().AmountOf(reward->resourceType));
        entry->second -= reward->Amount;
    }
    for (const auto& [type, amount] : shown) uiCommonHeader->SetValue(type, amount, 0);
}

void UIGameOver::OnChestBoxClaim(bool isWeaponClaim) {
    // Without a gun to take up, the level ends straight away.
    if (!isWeaponClaim) return FinalCompletionAct();
    GameManager::Instance->weaponDataManager->SetSelectedWeapon(levelCompleteInfo.gunType);
    StudioHelper::AnalyticsLogEvent(DV_Events::EQUIP_GUN, Format("game_end_{}", EnumName(levelCompleteInfo.gunType)));
    // Moving on waits until the page has finished showing the gun, as FinalCompletionAct leaves
    // this level.
    uiWeaponAndChestboxPanel->ShowWeaponClaim({this, &UIGameOver::FinalCompletionAct});
}

void UIGameOver::FinalCompletionAct() {
    if (IsLobbyOpen()) {
        ReturnToLobbyAfterWin();
    } else {
        LoadNextLevelWithoutLoadingLobby();
    }
}

}  // namespace duskline
