/*
 * Holds the list of a level's sectors and moves from each to the next. StartSector starts the
 * current one, the news that the player has reached a zone is passed to it, and SectorComplete,
 * which Sector calls after its last zone, starts the next or ends the level. On start it also has
 * the player's walking ground prepared. CreateSectorData sums up the same sectors, with their
 * waves, high areas and bosses, as plain data.
 */
#include "core/zones/sector_manager.h"

#include "combat/player/player_spawner.h"
#include "core/game_flow_manager.h"
#include "core/level/level_manager.h"
#include "core/progression/level_enemy_lists.h"
#include "core/progression/level_type.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector.h"
#include "core/zones/zone.h"
#include "enemies/bosses/base_boss.h"
#include "engine/navigation/navigation_world.h"

namespace duskline {

REGISTER_COMPONENT(SectorManager);

namespace {

ZoneInfo GetZoneInfo(const Zone& zone) {
    ZoneInfo info{.waveInfos = zone.waves};
    for (const HighAreaInfo& area : zone.HighAreaInfoLists) info.highAreaEnemyCount.push_back(area.EnemyCount);
    if (const Ref<BaseBoss> boss = zone.FindBoss()) {
        info.bossAvailable = true;
        info.bossType = boss->bossType;
    }
    return info;
}

SectorInfo GetSectorInfo(const Sector& sector) {
    SectorInfo info;
    for (const Ref<Zone>& zone : sector.ZoneList) info.zones.push_back(GetZoneInfo(*zone));
    return info;
}

}  // namespace

Ref<Zone> SectorManager::CurrentZone() {
    return Instance ? Instance->GetCurrentSector()->GetCurrentZone() : nullptr;
}

void SectorManager::OnLoaded() {
    allSectors = GetAllInChildren<Sector>(Search::IncludeInactive);
}

void SectorManager::OnCreate() {
    // The first manager created stays the instance; a later one does not replace it while it
    // exists.
    if (!Instance) Instance = this;
}

void SectorManager::OnStart() {
    GameFlowManager::OnPlayerReachZoneEvent.Subscribe(this, &SectorManager::OnPlayerReachZone);
    PrepareWalks();
}

void SectorManager::PrepareWalks() const {
    const Ref<PlayerSpawner> start = GetInChildren<PlayerSpawner>(Search::IncludeInactive);
    std::optional<Vec3> from;
    if (start) from = start->GetTransform()->Position();
    for (const Ref<Sector>& sector : allSectors) {
        for (const Ref<Zone>& zone : sector->ZoneList) {
            if (!zone->PlayerCover || !zone->PlayerCover->CoverPoint) continue;
            const Vec3 to = zone->PlayerCover->CoverPoint->Position();
            // Each pair joins one cover to the next, and from carries over between sectors: a
            // start S and covers A, B and C give S-A, A-B and B-C. Without a spawner the first
            // cover only sets from, so the pairs begin with A-B.
            if (from) Use<NavigationWorld>().Prepare(std::array{*from, to});
            from = to;
        }
    }
}

void SectorManager::OnPlayerReachZone() {
    GetCurrentSector()->OnZoneStart();
}

bool SectorManager::IsCurrentSectorStart() const {
    return GetCurrentSector()->IsSectorStart();
}

void SectorManager::StartSector() {
    GetCurrentSector()->OnSectorStart();
}

void SectorManager::SectorComplete() {
    GameFlowManager::OnSectorComplete(GetCurrentSector());
    // With three sectors, index 2 is the last: 2 + 1 >= 3 wins the level and the index stays put.
    if (currentSectorIndex + 1 >= std::ssize(allSectors)) return LevelManager::Instance->OnLevelComplete();
    ++currentSectorIndex;
    StartSector();
}

SectorData SectorManager::CreateSectorData(int level) const {
    SectorData data{.level = level + 1, .chapterNo = ChapterOf(level)};
    for (const Ref<Sector>& sector : allSectors) data.sectors.push_back(GetSectorInfo(*sector));
    data.UpdateTypes();
    return data;
}

}  // namespace duskline
