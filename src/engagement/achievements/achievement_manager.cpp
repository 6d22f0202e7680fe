/*
 * Turns events from combat, upgrades, chests and the shop into progress on achievement tasks, and
 * pays out the finished ones. Events arrive through StepComplete, which passes them to the
 * matching task in each group, and Feed adds a save. What happens during a level is counted by the
 * tracker and handed over in one batch when the level ends. Setup gives out tasks for the kinds
 * the player can work on, and TaskClaim pays for a task and has its group replace it with the next
 * level.
 */
#include "engagement/achievements/achievement_manager.h"

#include "combat/guns/weapon_data_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/progression/level_progression_manager.h"
#include "economy/characters/playable_character_data.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/chests/chest_box_reward_manager.h"
#include "economy/chests/chest_data.h"
#include "economy/chests/chest_system.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/gear/gears_manager.h"
#include "economy/resources/inventory_manager.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

using enum AchievementTask;

/// The task of using that consumable, or of upgrading that kind of gear.
AchievementTask TaskFor(ResourceType type) {
    switch (type) {
        case ResourceType::MedkitConsumable: return UseMedkit;
        case ResourceType::GrenadeConsumable: return UseGrenade;
        case ResourceType::DroneConsumable: return UseDrone;
        case ResourceType::GearBoots: return UpgradeBoots;
        case ResourceType::GearVest: return UpgradeVest;
        case ResourceType::GearHelmet: return UpgradeHelmet;
        // Types without a task of their own give None, which has no effect in Setup or
        // StepComplete as long as no template uses that kind.
        default: return None;
    }
}

AchievementTask TaskFor(ChestBoxType type) {
    switch (type) {
        case ChestBoxType::SMALL: return OpenSmallChestBox;
        case ChestBoxType::MEDIUM: return OpenMediumChestBox;
        case ChestBoxType::LARGE: return OpenLargeChestBox;
        case ChestBoxType::EXTRA_LARGE: return OpenExtraLargeChestbox;
        default: return None;
    }
}

}  // namespace

REGISTER_COMPONENT(AchievementManager);
LINK_TO_GAME_MANAGER(achievementManager);

void AchievementManager::Describe(Fields& fields) {
    fields.Required("achievementData", groups);
    fields.Required("AchievementUnlockLevel", AchievementUnlockLevel);
}

void AchievementManager::OnCreate() {
    // Each group is copied out of its asset, so the levels and reward counts that change during
    // play stay out of the shared content. Loading runs on the copy inside the list.
    for (const Asset<AchievementData>& group : groups) achievementData.emplace_back(*group).LoadActiveTasks();
}

void AchievementManager::OnStart() {
    const Ref<GameManager> game = GameManager::Instance;
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, &AchievementManager::OnLevelEnd);
    // A failed level counts as well: whatever was done before the loss still moves the tasks on.
    GameFlowManager::OnLevelFailEvent.Subscribe(this, &AchievementManager::OnLevelEnd);
    game->weaponDataManager->OnWeaponUpgradeEvent.Subscribe(this, [this](Asset<WeaponData>) { Feed(UpgradeGun); });
    game->playableCharacterManager->OnUpgradeWayfarerEvent.Subscribe(
        this, [this](Asset<PlayableCharacterData> data) { OnWayfarerUpgrade(data->IsFullyMaxedOut()); });
    game->gearsManager->OnGearUpgradeEvent.Subscribe(this, &AchievementManager::OnGearUpgrade);
    game->gearsManager->OnGearMergeEvent.Subscribe(this, &AchievementManager::OnGearMerge);
    game->gearsManager->OnGearRecycleEvent.Subscribe(this, [this](ResourceInfoPtr) { Feed(RecycleGear); });
    game->chestSystem->OnChestBoxOpenEvent.Subscribe(
        this, [this](Asset<ChestData> chest, ResourceList) { Feed(TaskFor(chest->m_ChestBoxType)); });
}

bool AchievementManager::AchievementActive() const {
    // The stored level is one behind the number it is compared with: an unlock level of 5 is
    // reached when it stands at 4.
    return LevelProgressionManager::IncrementalCurrentLevel() + 1 >= AchievementUnlockLevel;
}

void AchievementManager::Setup() {
    if (!AchievementActive()) return;
    const std::vector<AchievementTask> kinds = GetActiveAchievementTask();
    // Groups add only the kinds they lack, so calling this again after an unlock brings in the new
    // tasks and keeps the old ones.
    for (AchievementData& group : achievementData) group.Setup(kinds);
}

std::vector<AchievementTask> AchievementManager::GetActiveAchievementTask() const {
    std::vector kinds{KillHumanEnemy,    KillZombieEnemy,    DoubleKill,        TripleKill,
                      RampageKill,       Headshot,           ExplodeBarrel,     CompleteBossRush,
                      OpenSmallChestBox, OpenMediumChestBox, OpenLargeChestBox, OpenExtraLargeChestbox,
                      JoinDiscord,       PurchaseFromShop,   UpgradeGun};
    const Ref<GameManager> game = GameManager::Instance;
    // Consumables and gear are added only once unlocked, so nobody is given a task for an item
    // they cannot have yet.
    for (const ResourceType type : game->consumableManager->GetConsumableUnlockTypes()) kinds.push_back(TaskFor(type));
    const std::vector<ResourceType> gear = game->gearsManager->GetGearUnlockTypes();
    // The general gear task needs at least one unlocked type, and each type then adds its own task
    // below.
    if (!gear.empty()) kinds.push_back(UpgradeGear);
    for (const ResourceType type : gear) kinds.push_back(TaskFor(type));
    return kinds;
}

AchievementData* AchievementManager::GetAchievementData(AchievementType type) {
    const auto group = std::ranges::find(achievementData, type, &AchievementData::achievementType);
    // Points into achievementData, so it must not be kept across a change to that list.
    return group == achievementData.end() ? nullptr : &*group;
}

void AchievementManager::StepComplete(AchievementTask type, int count) {
    // Progress made before the unlock is dropped, not saved up for later.
    if (!AchievementActive()) return;
    for (const AchievementData& group : achievementData) {
        // Groups are independent, so one event can advance a task in several of them. A group
        // without an active task of this kind is passed over.
        if (const AchievementTaskPtr task = group.GetActiveTaskInfo(type)) task->StepComplete(count);
    }
}

void AchievementManager::SaveAllAchievementData() const {
    if (!AchievementActive()) return;
    for (const AchievementData& group : achievementData) group.SaveActiveTasks();
}

void AchievementManager::Feed(AchievementTask type, int count) {
    // Saves after every call, which suits single events. Callers with several kinds to report use
    // StepComplete for the others and Feed last, so that one save covers them all.
    StepComplete(type, count);
    SaveAllAchievementData();
}

void AchievementManager::UpdateInGameAchivements(const InGameAchivements& data) {
    // Only steps the tasks. The caller saves afterwards, so eleven counters cost one save.
    StepComplete(KillHumanEnemy, data.HumanEnemyKillCount);
    StepComplete(KillZombieEnemy, data.ZombieKillCount);
    StepComplete(DestroyDrone, data.DroneDestroyCount);
    StepComplete(Headshot, data.HeadshotCount);
    StepComplete(ExplodeBarrel, data.BarrelExplodeCount);
    StepComplete(UseMedkit, data.MedkitUseCount);
    StepComplete(UseDrone, data.DroneUseCount);
    StepComplete(UseGrenade, data.GrenadeUseCount);
    StepComplete(DoubleKill, data.DoubleKillCount);
    StepComplete(TripleKill, data.TripleKillCount);
    StepComplete(RampageKill, data.RampageKillCount);
}

void AchievementManager::OnLevelEnd() {
    const Ref<InGameAchievementTracker> tracker = InGameAchievementTracker::Instance;
    // Without a tracker there are no counts to add, so nothing is saved either.
    if (!tracker) return;
    UpdateInGameAchivements(tracker->inGameAchivements);
    SaveAllAchievementData();
}

void AchievementManager::OnWayfarerUpgrade(bool isFullyUpgraded) {
    // Comes before Feed, whose save then includes this step too.
    if (isFullyUpgraded) StepComplete(MaxUpgradeWayfarer, 1);
    Feed(UpgradeWayfarer);
}

void AchievementManager::OnGearUpgrade(ResourceInfoPtr resourceInfo) {
    // Hands over the level reached instead of a count of one: gear raised to level 4 passes 4. The
    // same upgrade also steps the task for its type and the general one, so boots touch three
    // kinds.
    StepComplete(UpgradeGearToLevel, resourceInfo->Level);
    StepComplete(TaskFor(resourceInfo->resourceType), 1);
    Feed(UpgradeGear);
}

void AchievementManager::OnGearMerge(ResourceInfoPtr newMergedResourceInfo) {
    // Passes the tier of the merged piece, so a merge into tier 3 hands over 3.
    StepComplete(MergeGearToTier, newMergedResourceInfo->Tier);
    Feed(MergeGear);
}

void AchievementManager::OnResourcePurchaseResponse(bool success) {
    // A failed purchase leaves the tasks untouched.
    if (success) Feed(PurchaseFromShop);
}

ResourceList AchievementManager::TaskClaim(const AchievementTaskPtr& taskInfo) {
    AchievementData* group = GetAchievementData(taskInfo->achievementType);
    // The task must be finished and be the very object its group holds as active. Once claimed it
    // leaves the list, so a second claim of the same pointer gets an empty list and no pay. The
    // pointer itself must not be null.
    if (!group || !taskInfo->IsComplete || group->GetActiveTaskInfo(taskInfo->achievementTask) != taskInfo) return {};
    StudioHelper::AchievementComplete(ToLower(std::string(EnumName(taskInfo->achievementType))),
                                      std::to_string(taskInfo->level));
    const Ref<GameManager> game = GameManager::Instance;
    // Rewards are turned into resources once, and the same list is added to the inventory and
    // returned, so the caller sees what was paid.
    const ResourceList paid = game->chestBoxRewardManager->GetResourceInfoByChestBoxResources(taskInfo->rewards);
    game->inventoryManager->AddResources(paid);
    // Comes after the payment. It removes the claimed task, adds the next level and saves the
    // group.
    group->TaskComplete(taskInfo);
    return paid;
}

}  // namespace duskline
