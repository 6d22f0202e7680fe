/*
 * Runs one fight area from preparation to completion. Loading and creation collect the covers and
 * turn the authored places into pools of points, and OnStart prepares the ground and enemy types
 * and subscribes to the game's events. InitializeZone then counts the expected enemies and
 * schedules the first wave; CountOneGone lowers that count for each enemy that dies or never
 * comes, starts further waves and ends the zone at zero. In a boss zone, zero only reports the
 * summoned enemies dead, and the boss's death ends the zone. The Get methods lend out points and
 * covers and mark them in use.
 */
#include "core/zones/zone.h"

#include "combat/hud/input_manager.h"
#include "combat/hud/ui_boss_health_bar.h"
#include "combat/hud/ui_gameplay.h"
#include "combat/hud/ui_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/waves/wave_system.h"
#include "core/world/zombie_in_world_spawner.h"
#include "core/zones/cover_entity.h"
#include "core/zones/high_area_in_sector.h"
#include "core/zones/player_hit_position_controller.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/bosses/enemy_boss_manager.h"
#include "enemies/enemy_manager.h"
#include "enemies/zombies/base_zombie_enemy.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_world.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(Zone);

namespace {

/// The room that a newcomer needs at its spawn point.
constexpr float newcomerRadius = 0.35f;

template <class Point>
std::shared_ptr<Point> TakeAnyFree(PointPool<Point>& pool) {
    // Shuffling the pool itself makes the first free point a random one; the order of these pools
    // carries no meaning.
    Shuffle(pool);
    return TakeFirstFree(pool);
}

/// Whether someone stands on the point, or walks over it, so that a newcomer would appear inside them.
bool IsTrodden(const SpawningPointInfo& point) {
    if (!point.spawningPoint) return false;
    const Vec3 at = point.spawningPoint->Position();
    const auto near = Use<NavigationWorld>().AgentsNear(at, newcomerRadius);
    // Bodies overlap when the flat distance is less than both radii together: an agent of radius
    // 0.4 blocks the point from closer than 0.4 + 0.35 = 0.75. Agents of radius 0 are ignored, and
    // so are those 1 or more above or below, such as on another floor.
    return std::ranges::any_of(near, [&](const NavigationAgent* agent) {
        const Vec3 offset = agent->GetTransform()->Position() - at;
        return agent->radius > 0 && std::abs(offset.y) < 1 && Length(Flat(offset)) < agent->radius + newcomerRadius;
    });
}

std::shared_ptr<SpawningPointInfo> TakeAnyUntrodden(PointPool<SpawningPointInfo>& pool) {
    Shuffle(pool);
    const auto found =
        std::ranges::find_if(pool, [](const auto& point) { return point->IsFree() && !IsTrodden(*point); });
    if (found == pool.end()) return nullptr;
    (*found)->inUse = true;
    return *found;
}

template <class Predicate>
Ref<CoverEntity> TakeFirstCover(const std::vector<Ref<CoverEntity>>& covers, Predicate suits) {
    // Covers are tried in list order, and the one found is marked in use before it is returned, so
    // two callers cannot get the same.
    const auto* cover = FindFirst(covers, [&](const Ref<CoverEntity>& each) { return each->IsFree() && suits(*each); });
    if (!cover) return nullptr;
    (*cover)->ChangeCoverState(CoverState::InUse);
    return *cover;
}

}  // namespace

void HighAreaInfo::Describe(Fields& fields) {
    fields.Required("HighArea", HighArea);
    fields.Required("EnemyCount", EnemyCount);
}

void ZonePlaces::DronePath::Describe(Fields& fields) {
    fields.Required("startPoint", startPoint);
    fields.Required("endPoint", endPoint);
}

void ZonePlaces::Describe(Fields& fields) {
    fields.Optional("spawn", spawn);
    fields.Optional("running", running);
    fields.Optional("exploder", exploder);
    fields.Optional("lying", lying);
    fields.Optional("roaming", roaming);
    fields.Optional("drone", drone);
}

void Zone::Describe(Fields& fields) {
    fields.Optional("ZoneType", zoneType);
    fields.Optional("waves", waves);
    fields.Optional("places", places);
    fields.Required("PlayerCover", PlayerCover);
    fields.Optional("WalkDistance", WalkDistance);
    fields.Required("enemiesHolder", enemiesHolder);
    fields.Required("EnemyCoverHolder", EnemyCoverHolder);
    fields.Required("PropsHolder", PropsHolder);
    fields.Required("playerHitPositionsHolder", playerHitPositionsHolder);
    fields.Optional("HighAreaInfoLists", HighAreaInfoLists);
    fields.Optional("enemySpawnTogetherInfos", enemySpawnTogetherInfos);

    fields.Required("zombieInWorldSpawner", zombieInWorldSpawner);
    fields.Optional("isZombieLayOnFloorAvailable", isZombieLayOnFloorAvailable);
    fields.Optional("isZombieCrawlingAvailable", isZombieCrawlingAvailable);
    fields.Optional("alertDistance", alertDistance);
    fields.Optional("alertMovementType", alertMovementType);

    fields.Required("bossHolder", bossHolder);
    fields.Optional("bossName", bossName);
}

void Zone::OnLoaded() {
    // These values follow from the authored ones alone, so they are set even when a missing holder
    // ends the method early: no lying places means no lying zombies, and an alert distance of 0
    // turns the alert off.
    deathZombieEnemyCount = static_cast<int>(places.lying.size());
    isDeathZombieAvailable = deathZombieEnemyCount > 0;
    isZombieAlertAvailable = alertDistance > 0;
    isEnemyCantSpawnTogetherSystemActivate = !enemySpawnTogetherInfos.empty();
    if (!EnemyCoverHolder || !PlayerCover || !bossHolder) return;  // Already reported as missing.

    isBossAvailable = static_cast<bool>(FindBoss());
    playerHitPositionController = Get<PlayerHitPositionController>();
    // The controller ignores every zone but myZone, so without this it would never lay out its
    // slots.
    if (playerHitPositionController) playerHitPositionController->myZone = this;
    SetupEnemyCovers();
}

void Zone::OnCreate() {
    const Ref<Transform> root = GetTransform();
    EnemySpawnPoints = MakePoints<SpawningPointInfo>(places.spawn, "SpawnPoint", root);
    runningEnemySpawnPoints = MakePoints<SpawningPointInfo>(places.running, "RunningPoint", root);
    exploderSpawnPointInfos = MakePoints<SpawningPointInfo>(places.exploder, "ExploderPoint", root);
    deathZombiesSpawnPoints = MakePoints<SpawningPointInfo>(places.lying, "LyingPoint", root);
    roamingPointInfos = MakePoints<RoamingPointInfo>(places.roaming, "RoamingPoint", root);
    for (const ZonePlaces::DronePath& path : places.drone) {
        const DroneMovingPointInfo ends{path.startPoint.Mark("DroneStart", root), path.endPoint.Mark("DroneEnd", root)};
        droneMovingPointInfos.push_back(std::make_shared<DroneMovingPointInfo>(ends));
    }
}

void Zone::OnStart() {
    PropsHolder->SetActive(false);
    // FightPlaces reads the covers listed by OnLoaded and the points made by OnCreate, here and in
    // the high areas, so the preparation waits until now.
    Prepare();
    SubscribeOwn(GameFlowManager::OnGetCloseToZoneEvent, &Zone::OnGetCloseToZone);
    SubscribeOwn(GameFlowManager::OnZoneStartEvent, &Zone::OnZoneStart);
    SubscribeOwn(GameFlowManager::OnBossIntroSeqCompleteEvent, &Zone::BossIntroComplete);
    SubscribeOwn(GameFlowManager::OnBossHealthBecomeHalfEvent, &Zone::OnBossHalfHealthReach);
    SubscribeOwn(GameFlowManager::OnSummonerBossSummonEnemiesEvent, &Zone::OnSummonEnemies);
    // These four are heard whichever zone they concern: OnEnemyDeath and OnBossDeath compare the
    // zone themselves, BossIntroStart goes by whether this zone has set its boss, and StopAmbience
    // checks only the zone's kind.
    GameFlowManager::OnEnemyDeathEvent.Subscribe(this, &Zone::OnEnemyDeath);
    GameFlowManager::OnBossIntroSequenceStartEvent.Subscribe(this, &Zone::BossIntroStart);
    GameFlowManager::OnBossDeathEvent.Subscribe(this, &Zone::OnBossDeath);
    GameFlowManager::OnLevelFailEvent.Subscribe(this, &Zone::StopAmbience);
}

void Zone::OnDestroy() {
    if (isBossAvailable) StopSound(AudioID::BossMusic);
    // The level was left in mid-fight. A zone that was merely passed must not silence the next.
    if (SectorManager::CurrentZone() == this) StopAmbience();
}

void Zone::SubscribeOwn(Event<Ref<Zone>>& event, void (Zone::*handler)()) {
    event.Subscribe(this, [this, handler](Ref<Zone> zone) {
        if (zone == this) (this->*handler)();
    });
}

void Zone::Prepare() {
    Use<NavigationWorld>().Prepare(FightPlaces());
    if (EnemyManager::instance) EnemyManager::instance->WarmUp(SpawnedTypes());
}

std::vector<Vec3> Zone::FightPlaces() const {
    // This local hides the member of the same name; the authored places come in through the pools
    // that OnCreate built from them. Drone paths are left out.
    std::vector<Vec3> places;
    if (PlayerCover) places.push_back(PlayerCover->GetTransform()->Position());
    if (const Ref<BaseBoss> waiting = FindBoss()) places.push_back(waiting->GetTransform()->Position());
    for (const auto* pool :
         {&EnemySpawnPoints, &runningEnemySpawnPoints, &exploderSpawnPointInfos, &deathZombiesSpawnPoints}) {
        for (const auto& point : *pool) places.push_back(point->spawningPoint->Position());
    }
    for (const auto& point : roamingPointInfos) places.push_back(point->roamingPoint->Position());
    for (const Ref<CoverEntity>& cover : EnemyCoverEntities) places.push_back(cover->GetTransform()->Position());
    for (const HighAreaInfo& area : HighAreaInfoLists) {
        if (area.HighArea) std::ranges::copy(area.HighArea->Places(), back_inserter(places));
    }
    if (zombieInWorldSpawner) {
        for (const Ref<BaseZombieEnemy>& zombie : zombieInWorldSpawner->allInWorldZombies)
            places.push_back(zombie->GetTransform()->Position());
    }
    return places;
}

std::vector<EnemyType> Zone::SpawnedTypes() const {
    std::vector<EnemyType> types;
    const auto add = [&](EnemyType type) {
        if (!Contains(types, type)) types.push_back(type);
    };
    for (const auto& wave : waves) {
        for (const WaveEnemyInfo& entry : wave->WaveEnemyInfos) add(entry.enemyType);
        for (const ExtraWaveEnemyInfo& entry : wave->extraWaveEnemyInfo) add(entry.enemyType);
    }
    // High areas send riflemen, and the zombies that lie in wait are walkers.
    if (!HighAreaInfoLists.empty()) add(EnemyType::HumanShooter);
    if (deathZombieEnemyCount > 0) add(EnemyType::ZombieCloseCombat);
    return types;
}

void Zone::SetupEnemyCovers() {
    EnemyCoverEntities = EnemyCoverHolder->GetAllInChildren<CoverEntity>(Search::IncludeInactive);
    std::erase_if(EnemyCoverEntities, [](const Ref<CoverEntity>& cover) { return !cover->IsActiveSelf(); });
    // A zombie zone keeps its WalkDistance but has no vaulting over the player's cover; any other
    // zone drops an authored WalkDistance to 0.
    if (IsZombieZone()) {
        PlayerCover->ShouldVaultOver = false;
    } else {
        WalkDistance = 0;
    }
}

void Zone::InitializeZone() {
    PropsHolder->SetActive(true);
    // Before its intro is over, a boss zone shows its props but gets no enemies. OnSummonEnemies
    // runs this method again during the fight, and then it goes on.
    if (isBossAvailable && !_bossIntroComplete) return;

    // An enemy from a high area can die before the first wave starts; while this is false,
    // CountOneGone does not take that as a reason for the next wave.
    isWaveRunning = false;
    WaveSystem::Instance->OnZoneInitialize(this);
    // Covers all waves at once, so the zone does not end between two of them. If the waves bring
    // 10, with 2 placed zombies, 1 lying and a high area of 3, the total is 10 + 2 + 1 + 3 = 16.
    // It is set afresh, not added to, each time the zone is initialised.
    _totalEnemyCountInAZone = WaveSystem::Instance->GetAllWaveTotalEnemyCount() +
                              zombieInWorldSpawner->GetEnemyCount() + deathZombieEnemyCount;
    for (const HighAreaInfo& area : HighAreaInfoLists) {
        area.HighArea->InIt(area.EnemyCount);
        _totalEnemyCountInAZone += area.EnemyCount;
    }
    if (!waves.empty()) AfterRealTime(waves.front()->waveStartInitialDelay, [this] { ActivateEnemyWave(); });
}

void Zone::ActivateEnemyWave() {
    isWaveRunning = true;
    // Set before the wave starts, so that its first death is already counted from the full number.
    _currentWaveEnemyCount = WaveSystem::Instance->GetCurrentWaveTotalEnemyCount();
    WaveSystem::Instance->StartWave();
}

void Zone::OnZoneStart() {
    if (isBossAvailable) {
        ActiveBoss();
    } else if (IsZombieZone()) {
        AudioManager::Instance->PlayZombieAmbience();
    }
    _isZoneStart = true;
}

void Zone::OnEnemyDeath(Ref<EnemyCore> enemy, Ref<Zone> zone) {
    if (zone == this) CountOneGone(enemy);
}

void Zone::OnEnemyNeverCame() {
    // On the next frame, so that a wave that is starting is not ended in its midst.
    AfterRealTime(0, [this] {
        // By that frame the zone may be over or no longer current; counting then would take the
        // total below zero and complete the zone a second time.
        if (SectorManager::CurrentZone() == this && _totalEnemyCountInAZone > 0) CountOneGone(nullptr);
    });
}

void Zone::CountOneGone(Ref<EnemyCore> enemy) {
    UIManager::Instance->uIGameplay->OnEnemyDeathEvent(enemy, this);
    --_totalEnemyCountInAZone;
    --_currentWaveEnemyCount;

    WaveSystem& waveSystem = *WaveSystem::Instance;
    if (isWaveRunning &&
        waveSystem.IsNextWaveReadyToSpawn(_currentWaveEnemyCount, waveSystem.GetCurrentWaveTotalEnemyCount())) {
        waveSystem.InitializeNextWave();
        ActivateEnemyWave();
    }
    if (_totalEnemyCountInAZone > 0) return;
    // In a boss zone the boss may still be fighting, so zero only ends the summoned group.
    if (isBossAvailable) {
        GameFlowManager::OnAllSummonEnemyDead();
    } else {
        OnZoneComplete();
    }
}

void Zone::OnZoneComplete() {
    SectorManager::Instance->GetCurrentSector()->OnZoneComplete();
    StopAmbience();
}

void Zone::StopAmbience() {
    if (IsZombieZone()) StopSound(AudioID::ZombieAmbience);
}

Ref<BaseBoss> Zone::FindBoss() const {
    return bossHolder->GetInChildren<BaseBoss>(Search::IncludeInactive);
}

void Zone::ActiveBoss() {
    // Set before the intro is announced, because BossIntroStart does nothing while boss is empty.
    boss = FindBoss();
    PlaySound(AudioID::BossMusic);
    GameFlowManager::OnBossIntroSeqStart();
}

void Zone::BossIntroStart() {
    if (!boss) return;
    if (EnemyBossManager::instance->GetEnemyBossBehaviour(boss->bossType)) {
        return EnemyBossManager::instance->ActivateBoss(boss, this);
    }
    // Its content is missing: the fight goes on without it, rather than wait for a boss that cannot be beaten.
    Log::Error(
        Format("the boss {} has no stat record, or no health or damage for its difficulty, and its zone ends "
               "without it",
               EnumName(boss->bossType)));
    GameFlowManager::OnBossIntroSeqComplete(this);
    OnZoneComplete();
}

void Zone::OnBossHalfHealthReach() {
    // A Summoner calls its enemies through an event of its own, which also leads to
    // OnSummonEnemies, so reaching half health must not call them as well.
    if (boss->bossType != BossType::Summoner) OnSummonEnemies();
}

void Zone::OnSummonEnemies() {
    InitializeZone();
    UIManager::Instance->uIGameplay->OnZoneStart(this);
}

void Zone::OnBossDeath(Ref<Zone> zone, Ref<BaseBoss>) {
    if (zone != this) return;
    bossKillTime = Time::Now();
    UIManager::Instance->UiBossInfo->HideHealthBar();
    EnemyManager::instance->KillAllSpawnedEnemy();
    GameManager::Instance->inputManager->ToggleInput(false);
    // This goes straight to the sector. Zone's own OnZoneComplete would also stop the zombie
    // ambience, but OnZoneStart does not play that in a boss zone.
    SectorManager::Instance->GetCurrentSector()->OnZoneComplete();
}

std::shared_ptr<SpawningPointInfo> Zone::GetRandomSpawnPointInfo() {
    return TakeAnyUntrodden(EnemySpawnPoints);
}

std::shared_ptr<SpawningPointInfo> Zone::GetRandomRunningSpawnPointInfo() {
    return TakeAnyUntrodden(runningEnemySpawnPoints);
}

std::shared_ptr<SpawningPointInfo> Zone::GetExploderSpawnPointInfo() {
    return TakeAnyUntrodden(exploderSpawnPointInfos);
}

std::shared_ptr<SpawningPointInfo> Zone::GetDeathSpawnPointInfo() {
    // Nothing here shuffles this pool, so its places are used in pool order.
    return TakeFirstFree(deathZombiesSpawnPoints);
}

std::shared_ptr<RoamingPointInfo> Zone::GetFreeRoamingPointInfo() {
    return TakeAnyFree(roamingPointInfos);
}

std::shared_ptr<DroneMovingPointInfo> Zone::GetDroneMovingPointInfo() {
    return TakeFirstFree(droneMovingPointInfos);
}

bool Zone::IsItRunningSpawnPointPosition(const std::shared_ptr<SpawningPointInfo>& point) const {
    // Compares the shared object, not the position, so another point at the same spot does not
    // count.
    return Contains(runningEnemySpawnPoints, point);
}

Ref<CoverEntity> Zone::GetEmptyCoverEntity() {
    std::vector<Ref<CoverEntity>> free = EnemyCoverEntities;
    std::erase_if(free, [](const Ref<CoverEntity>& cover) { return !cover->IsFree(); });
    if (free.empty()) return nullptr;
    // Avoids giving the same cover twice running when there is a choice: with A and B free and A
    // given last, B is taken; with only A free, A is given again. As the erase happens only with
    // two or more free, one is left to draw from.
    if (free.size() > 1) std::erase(free, lastCoverEntity);
    lastCoverEntity = GetRandom(free);
    lastCoverEntity->ChangeCoverState(CoverState::InUse);
    return lastCoverEntity;
}

Ref<CoverEntity> Zone::GetEmptyLowerCoverEntity() {
    return TakeFirstCover(EnemyCoverEntities,
                          [](const CoverEntity& cover) { return cover.coverType == CoverType::Low; });
}

Ref<CoverEntity> Zone::GetEmptyLowerVisibleCoverEntity() {
    return TakeFirstCover(EnemyCoverEntities, [](const CoverEntity& cover) {
        return cover.coverType == CoverType::Low && cover.ShowVisual && cover.ShouldTakeCover;
    });
}

}  // namespace duskline
