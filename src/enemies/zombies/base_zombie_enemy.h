#pragma once

#include "core/waves/movement_type.h"
#include "enemies/enemy_core.h"

namespace duskline {

/// What all zombies share. The spawner calls one form of InIt, after the core's.
class BaseZombieEnemy : public EnemyCore {
public:
    using EnemyCore::InIt;
    /// The point is null for a zombie that was placed in the scene.
    virtual void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo);
    virtual void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo, MovementType movementType);
    /// For one that lies as if dead until ActivateInitialBehaviour.
    virtual void InIt(EnemySpawningType enemySpawningType);

    bool isPlacedInWorld = false;
    MovementType placedInWorldMovementType = MovementType::Walk;

protected:
    BaseZombieEnemy() : EnemyCore(EnemyCategoryType::Zombie) {}

    void Describe(Fields& fields) override;

private:
    void ShowLevelNumber();
};

}  // namespace duskline
