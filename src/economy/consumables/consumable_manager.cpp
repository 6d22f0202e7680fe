/*
 * Spends consumables and answers which are unlocked, how many are held and what they weigh in
 * combat power. The amounts live in the resource manager and the unlock levels in
 * consumableUnlockData, so no count is kept here. A use runs through OnConsumableUsed, which takes
 * the unit, raises the event and then reports it. The manager listens to its own event to spawn
 * the helper drone.
 */
#include "economy/consumables/consumable_manager.h"

#include "combat/player/player_helper_drone.h"
#include "core/game_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/progression/level_progression_manager.h"
#include "economy/resources/resource_manager.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

/// Where the use of a consumable is reported and counted.
struct UseReport {
    ResourceType type;
    const char* event;
    // A pointer to a member, so that one loop can raise a different counter for each kind.
    int InGameAchivements::*counter;
};

constexpr UseReport useReports[] = {
    {ResourceType::MedkitConsumable, DV_Events::MEDKIT_USED, &InGameAchivements::MedkitUseCount},
    {ResourceType::GrenadeConsumable, DV_Events::GRANADE_USED, &InGameAchivements::GrenadeUseCount},
    {ResourceType::DroneConsumable, DV_Events::DRONE_USED, &InGameAchivements::DroneUseCount},
};

}  // namespace

REGISTER_COMPONENT(ConsumableManager);

void ConsumableInfo::Describe(Fields& fields) {
    fields.Required("ConsumableType", ConsumableType);
    fields.Required("CpAmount", CpAmount);
}

void ConsumableManager::Describe(Fields& fields) {
    fields.Required("consumableUnlockData", consumableUnlockData);
    fields.Required("helperDrone", helperDrone);
    fields.Optional("allConsumableInfos", allConsumableInfos);
}

void ConsumableManager::OnStart() {
    OnUseConsumableEvent.Subscribe(this, &ConsumableManager::SpawnHelperDrone);
}

void ConsumableManager::SpawnHelperDrone(ResourceType used) const {
    if (used == ResourceType::DroneConsumable) Instantiate<PlayerHelperDrone>(helperDrone)->InItHelperDrone();
}

// The caller must have made sure that a unit is left, as the button of the consumable bar does.
void ConsumableManager::OnConsumableUsed(ResourceType type) {
    GameManager::Instance->resourceManager->SubtractResource(type, 1);
    // Comes after the subtraction, so a listener that asks for the count gets the reduced one.
    OnUseConsumableEvent.Raise(type);
    for (const UseReport& report : useReports) {
        // A kind without a row in useReports is still spent and announced, just not logged or
        // counted.
        if (report.type != type) continue;
        StudioHelper::AnalyticsLogEvent(report.event, "");
        InGameAchievementTracker::Count(report.counter);
    }
}

std::vector<ResourceType> ConsumableManager::GetConsumableUnlockTypes() const {
    std::vector<ResourceType> types;
    for (const ConsumableUnlockInfo& row : consumableUnlockData->ConsumableUnlockInfos) {
        // Keeps the row order of the unlock data. Kinds without a row are not listed, although
        // IsConsumableUnlock accepts them.
        if (IsConsumableUnlock(row.consumableType)) types.push_back(row.consumableType);
    }
    return types;
}

bool ConsumableManager::IsConsumableUnlock(ResourceType type) const {
    const ConsumableUnlockInfo* row = consumableUnlockData->Find(type);
    return !row || LevelProgressionManager::LevelNumber() >= row->unlockLevelNo;
}

int ConsumableManager::GetConsumableCount(ResourceType type) const {
    return GameManager::Instance->resourceManager->AmountOf(type);
}

int ConsumableManager::GetConsumableCpAmount(ResourceType type) const {
    const auto* info = FindFirst(allConsumableInfos, [type](const auto& row) { return row.ConsumableType == type; });
    // A kind without an entry weighs 1, the same as the default of CpAmount.
    return info ? info->CpAmount : 1;
}

}  // namespace duskline
