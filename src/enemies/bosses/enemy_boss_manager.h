#pragma once

#include "enemies/bosses/boss_type.h"
#include "engine/engine.h"

namespace duskline {

class BaseBoss;
class EnemyLevelNumberController;
class Zone;
struct BossStats;
struct EnemyBossBehaviour;

/// Holds a level's boss records, and starts a zone's boss.
class EnemyBossManager final : public Component {
public:
    static inline Ref<EnemyBossManager> instance;

    /// The type's record, scaled to this level; null when there is none, or no health and damage to scale.
    std::shared_ptr<EnemyBossBehaviour> GetEnemyBossBehaviour(BossType type) const;
    /// Empty for a type that is not listed. A zone brings its own boss, and needs no entry.
    Asset<Template> GetBossByType(BossType type) const;
    /// Shows the boss, runs its start hooks and initialises it.
    void ActivateBoss(Ref<BaseBoss> boss, Ref<Zone> zone);

    Ref<EnemyLevelNumberController> enemyLevelNumberController;
    std::vector<std::shared_ptr<EnemyBossBehaviour>> enemyBossBehaviours;
    bool bossIntroActive = true;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;

    Asset<BossStats> stats;
    std::map<BossType, Asset<Template>> allBosses;
};

}  // namespace duskline
