#pragma once

#include "core/waves/enemy_wave.h"
#include "core/zones/zone_points.h"
#include "core/zones/zone_type.h"
#include "enemies/enemy_spawn_together_info.h"
#include "engine/engine.h"

namespace duskline {

class BaseBoss;
class CoverEntity;
class HighAreaInSector;
class PlayerHitPositionController;
class ZombieInWorldSpawner;

struct HighAreaInfo {
    Ref<HighAreaInSector> HighArea;
    int EnemyCount = 1;

    void Describe(Fields& fields);
};

/// Where content puts a zone's points.
struct ZonePlaces {
    struct DronePath {
        Placement startPoint;
        Placement endPoint;

        void Describe(Fields& fields);
    };

    /// For soldiers who take cover, and zombies that walk.
    std::vector<Placement> spawn;
    /// For whoever charges, roams or flies in.
    std::vector<Placement> running;
    std::vector<Placement> exploder;
    /// Where zombies lie before they rise.
    std::vector<Placement> lying;
    std::vector<Placement> roaming;
    std::vector<DronePath> drone;

    void Describe(Fields& fields);
};

/// One fight: the player's cover, the enemies' covers and points, the waves, and the count of those still to be killed.
class Zone final : public Component {
public:
    /// Shows the props, counts the enemies and times the first wave. In a boss zone, the boss calls for the waves.
    void InitializeZone();
    void OnZoneComplete();
    /// An enemy that was due but cannot be made, for want of its content: the zone counts it as gone, and goes on.
    void OnEnemyNeverCame();
    /// Lists the enemy covers that are switched on.
    void SetupEnemyCovers();

    bool IsZombieZone() const { return zoneType == ZoneType::ZOMBIE; }
    bool IsZoneStart() const { return _isZoneStart; }
    bool IsPlayerCloseToZone() const { return _isPlayerCloseToZone; }
    int EnemyCoverCount() const { return static_cast<int>(EnemyCoverEntities.size()); }
    /// The boss below `bossHolder`, also before it appears; empty in a zone without one.
    Ref<BaseBoss> FindBoss() const;

    // Each marks what it gives as in use, and gives nothing when all are taken.
    std::shared_ptr<SpawningPointInfo> GetRandomSpawnPointInfo();
    std::shared_ptr<SpawningPointInfo> GetRandomRunningSpawnPointInfo();
    std::shared_ptr<SpawningPointInfo> GetExploderSpawnPointInfo();
    std::shared_ptr<SpawningPointInfo> GetDeathSpawnPointInfo();
    std::shared_ptr<RoamingPointInfo> GetFreeRoamingPointInfo();
    std::shared_ptr<DroneMovingPointInfo> GetDroneMovingPointInfo();
    /// A random one, and if possible not the one handed out last.
    Ref<CoverEntity> GetEmptyCoverEntity();
    Ref<CoverEntity> GetEmptyLowerCoverEntity();
    /// A low one that a body can really hide behind.
    Ref<CoverEntity> GetEmptyLowerVisibleCoverEntity();

    bool IsItRunningSpawnPointPosition(const std::shared_ptr<SpawningPointInfo>& point) const;

    /// Its position in its sector.
    int index = 0;
    ZoneType zoneType = ZoneType::HUMAN;
    std::vector<std::shared_ptr<EnemyWave>> waves;
    /// Those still to be killed, in the whole zone and in the current wave.
    int _totalEnemyCountInAZone = 0;
    int _currentWaveEnemyCount = 0;

    Ref<CoverEntity> PlayerCover;
    /// Metres before the cover at which the player slows to a walk, in a zombie zone.
    float WalkDistance = 0;
    Ref<Transform> enemiesHolder;
    Ref<Transform> EnemyCoverHolder;
    std::vector<Ref<CoverEntity>> EnemyCoverEntities;
    Ref<SceneObject> playerHitPositionsHolder;
    Ref<PlayerHitPositionController> playerHitPositionController;
    std::vector<HighAreaInfo> HighAreaInfoLists;

    ZonePlaces places;
    PointPool<SpawningPointInfo> EnemySpawnPoints;
    PointPool<SpawningPointInfo> runningEnemySpawnPoints;
    PointPool<SpawningPointInfo> exploderSpawnPointInfos;
    PointPool<SpawningPointInfo> deathZombiesSpawnPoints;
    PointPool<RoamingPointInfo> roamingPointInfos;
    PointPool<DroneMovingPointInfo> droneMovingPointInfos;

    bool isEnemyCantSpawnTogetherSystemActivate = false;
    std::vector<EnemySpawnTogetherInfo> enemySpawnTogetherInfos;

    bool isZombieLayOnFloorAvailable = true;
    bool isZombieCrawlingAvailable = true;
    bool isDeathZombieAvailable = false;
    int deathZombieEnemyCount = 0;
    /// Whether placed zombies idle until the player is within `alertDistance` metres.
    bool isZombieAlertAvailable = false;
    float alertDistance = 0;
    MovementType alertMovementType = MovementType::Walk;
    Ref<ZombieInWorldSpawner> zombieInWorldSpawner;

    bool isBossAvailable = false;
    Ref<Transform> bossHolder;
    std::string bossName;
    /// Empty until the zone starts.
    Ref<BaseBoss> boss;
    /// The scaled time of the boss's death.
    float bossKillTime = 0;
    bool isBossHalfLifeReached = false;
    bool _bossIntroComplete = false;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Subscribes a handler that runs only when the event is about this zone.
    void SubscribeOwn(Event<Ref<Zone>>& event, void (Zone::*handler)());
    /// Does behind the loading screen what the fight would otherwise do as it starts: builds the ground that its
    /// enemies walk and readies the enemies that it brings.
    void Prepare();
    /// Where its enemies come from, walk and take cover, and where the player stands.
    std::vector<Vec3> FightPlaces() const;
    std::vector<EnemyType> SpawnedTypes() const;
    void ActivateEnemyWave();
    void OnEnemyDeath(Ref<class EnemyCore> enemy, Ref<Zone> zone);
    /// Counts one enemy fewer, dead or never come, and moves the waves and the zone on.
    void CountOneGone(Ref<class EnemyCore> enemy);
    void OnGetCloseToZone() { _isPlayerCloseToZone = true; }
    void OnZoneStart();
    void StopAmbience();

    void ActiveBoss();
    void BossIntroStart();
    void BossIntroComplete() { _bossIntroComplete = true; }
    void OnBossHalfHealthReach();
    void OnSummonEnemies();
    void OnBossDeath(Ref<Zone> zone, Ref<BaseBoss> fallen);

    Ref<SceneObject> PropsHolder;
    Ref<CoverEntity> lastCoverEntity;
    bool _isZoneStart = false;
    bool _isPlayerCloseToZone = false;
    /// From the first wave's start; false while it is still being waited for.
    bool isWaveRunning = false;
};

}  // namespace duskline
