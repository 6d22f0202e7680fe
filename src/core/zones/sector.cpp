/*
 * Steps through a sector's zones in order. OnSectorStart prepares the first zone, OnZoneStart runs
 * when the player arrives there, and OnZoneComplete prepares the next zone or, after the last,
 * reports the sector complete to SectorManager. currentZoneIndex says which zone is current and
 * indexes ZoneList, whose entries keep their places even after a zone is destroyed.
 */
#include "core/zones/sector.h"

#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "core/game_flow_manager.h"
#include "core/level/level_manager.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"

namespace duskline {

REGISTER_COMPONENT(Sector);

namespace {

/// How long the zones behind the player stay once the next has started.
constexpr float oldZoneSeconds = 5;

}  // namespace

void Sector::Describe(Fields& fields) {
    fields.Required("enemyComponentHolder", enemyComponentHolder);
}

void Sector::SetupZones() {
    ZoneList = GetAllInChildren<Zone>(Search::IncludeInactive);
    std::erase_if(ZoneList, [](const Ref<Zone>& zone) { return !zone->IsActiveSelf(); });
    for (int i = 0; i < std::ssize(ZoneList); ++i) ZoneList[i]->index = i;
}

void Sector::OnSectorStart() {
    _isSectorStart = true;
    GameFlowManager::OnSectorStart(this);
    InitializeNextZone();
}

void Sector::InitializeNextZone() {
    GetCurrentZone()->InitializeZone();
    GameFlowManager::OnZoneInitialize(GetCurrentZone());
}

void Sector::OnZoneStart() {
    GameFlowManager::OnZoneStart(GetCurrentZone());
    // With currentZoneIndex 2 these are zones 0 and 1. Zone 0 was already sent off when zone 1
    // started, so its entry may be empty by now.
    for (const Ref<Zone>& zone : std::span(ZoneList).first(currentZoneIndex)) {
        if (zone) zone->DestroyObject(oldZoneSeconds);
    }
}

void Sector::OnZoneComplete() {
    if (!LevelManager::Instance->IsRunning() || PlayerEntity::instance->playerHealthController->currentHealth <= 0)
        return;
    if (currentZoneIndex + 1 == std::ssize(ZoneList)) {
        IsSectorComplete = true;
        SectorManager::Instance->SectorComplete();
    } else {
        ++currentZoneIndex;
        InitializeNextZone();
    }
    GameFlowManager::OnZoneComplete(GetCurrentZone());
}

}  // namespace duskline
