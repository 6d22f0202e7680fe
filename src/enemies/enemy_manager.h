#pragma once

#include "core/waves/movement_type.h"
#include "enemies/enemy_type.h"
#include "engine/engine.h"

namespace duskline {

class BaseZombieEnemy;
class CoverEntity;
class EnemyCore;
class EnemyLevelNumberController;
struct DroneMovingPointInfo;
struct EnemyBehaviour;
struct EnemyStats;
struct ExtraWaveEnemyInfo;
struct SpawningPointInfo;

/// The looks of one enemy type.
struct EnemyTemplateInfo {
    std::vector<Asset<Template>> enemyTemplates;
    std::size_t _lastSpawnEnemyIndex = 0;

    void Describe(Fields& fields) { fields.Required("enemyTemplates", enemyTemplates); }
    /// Each in turn.
    Asset<Template> GetRandomEnemy() { return enemyTemplates.at(_lastSpawnEnemyIndex++ % enemyTemplates.size()); }
};

struct EnemyTypeAndLevel {
    EnemyType enemyType = EnemyType::None;
    int enemyLevel = 0;
};

/// Spawns a level's enemies into the current zone, and lists them while they live. After a boss's death it spawns none.
class EnemyManager final : public Component {
public:
    using SpawnPoint = std::shared_ptr<SpawningPointInfo>;

    static inline Ref<EnemyManager> instance;
    static constexpr float HeadDamageMultiplierForZombie = 2;

    void SpawnEnemy(EnemyType type, SpawnPoint point, Ref<CoverEntity> cover = {});
    void HighAreaSpawnEnemy(EnemyType type, SpawnPoint point, Ref<CoverEntity> cover);
    /// A zombie that lies as if dead until it is woken.
    void DeathSpawnEnemy(EnemyType type, SpawnPoint point);
    void SpawnDroneEnemy(EnemyType type, std::shared_ptr<DroneMovingPointInfo> path);
    void SpawnCloseCombatZombieEnemy(EnemyType type, SpawnPoint point, MovementType movement);
    // These take over a zombie that stands in the scene, once.
    void SpawnCloseCombatZombieEnemy(Ref<BaseZombieEnemy> zombie, MovementType movement);
    void SpawnEnemy(Ref<BaseZombieEnemy> zombie);

    /// Whether the cap, 0 for none, and the zone's rules allow one more of the type.
    bool IsEnemySpawningAvailable(EnemyType type, int maxActiveCount) const;
    /// Once the player is close, wakes the lying zombies that still sleep, one after another.
    void ActivateAllDeathZombieEnemies();
    void KillAllSpawnedEnemy();

    /// Readies every look of those types, each once, so that the first to spawn costs no more than the rest.
    void WarmUp(std::span<const EnemyType> types);
    /// Empty for a type that has no template.
    Asset<Template> GetEnemyByType(EnemyType type);
    /// The same, among the looks meant for high areas.
    Asset<Template> GetHighAreaEnemyByType(EnemyType type);
    /// The type's record, set up afresh for an enemy of that level; 0 stands for the level's own.
    std::shared_ptr<EnemyBehaviour> GetEnemyBehaviour(EnemyType type, int enemyLevel) const;
    /// The type's record as it stands; throws when there is none.
    std::shared_ptr<EnemyBehaviour> FindEnemyBehaviour(EnemyType type) const;
    bool CanUseRagdoll() const;
    /// Whether to start leftwards: false, true, false, ...
    bool GetMovementDirection() { return isMovingLeft = !isMovingLeft; }
    /// Flying zombies attack one at a time.
    bool IsFlyingBatZombieAttackAvailable() const { return isBatZombieAttackAvailable; }
    void SetBatZombieAttackAvailableState(bool available) { isBatZombieAttackAvailable = available; }

    /// Gives the next enemy of the entry's type that is set up the entry's level.
    void SetEnemyTypeAndLevel(const ExtraWaveEnemyInfo& entry);
    bool IsThisEnemyInExtraWave(EnemyType type) const;
    /// Takes the oldest level that waits for the type; 0 when there is none.
    int GetEnemyLevelInExtraWave(EnemyType type);

    Ref<EnemyLevelNumberController> enemyLevelNumberController;
    std::vector<std::shared_ptr<EnemyBehaviour>> enemyBehaviours;
    std::vector<Ref<EnemyCore>> spawnedEnemies;
    std::vector<Ref<EnemyCore>> highAreaSpawnedEnemies;
    /// These stay listed, also once dead, until the zone is cleared.
    std::vector<Ref<BaseZombieEnemy>> spawnedDeathEnemies;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;
    void OnStart() override;

    /// A new enemy, idle, in the current zone; empty when none may be spawned.
    Ref<EnemyCore> Create(EnemyType type, Vec3 position, SpawnPoint point);
    Ref<EnemyCore> CreateWithCover(EnemyType type, SpawnPoint point, Ref<CoverEntity> cover);
    bool Adopt(Ref<BaseZombieEnemy> zombie);
    /// Whether the content holds what an enemy of that type is made from. When it does not, this is logged once,
    /// and the zone is told that the enemy will not come.
    bool CanMake(EnemyType type, bool fromTemplate);
    Routine WakeDeathZombies();
    void OnEnemyDeath(Ref<EnemyCore> enemy, Ref<class Zone> zone);
    void OnBossDeath() { shouldSpawnEnemy = false; }
    void OnZoneComplete();

    Asset<EnemyStats> stats;
    std::map<EnemyType, EnemyTemplateInfo> allEnemies;
    std::map<EnemyType, EnemyTemplateInfo> allHighSectorEnemies;
    std::vector<EnemyTypeAndLevel> _enemyTypeAndLevels;
    Job waking;
    std::set<std::string> warmLooks;
    std::set<EnemyType> reportedTypes;
    /// How many of `spawnedDeathEnemies` have been woken.
    std::size_t wokenCount = 0;
    bool isMovingLeft = true;
    bool shouldSpawnEnemy = true;
    bool isBatZombieAttackAvailable = true;
};

}  // namespace duskline
