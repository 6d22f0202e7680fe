#pragma once

#include "enemies/zombies/base_zombie_enemy.h"

namespace duskline {

/// A zombie that goes to a slot beside the player, turns to face them, and strikes in a loop.
class MeleeZombie : public BaseZombieEnemy {
public:
    /// Once the player is close it gets up, if it lies, and sets off.
    void ActivateInitialBehaviour() final;
    /// Queues for a slot: first a waiting place, then a free attack slot.
    void ActivateEnemyBehaviour() override;

protected:
    void OnCreate() override;

    /// One in twenty starts on the floor.
    static bool RollLyingStart();
    void LieDown();
    void TakeAttack(float damage, float delay);
    void GoTo(Ref<Transform> place, Callback<> onArrival);
    void GetReadyForAttack();
    virtual void ActivateAttack();
    virtual void OnAttackHitOnPlayer();
    /// Here the next strike follows after the attack delay.
    virtual void OnAttackComplete();

    /// Its attack slot.
    Ref<Transform> target;
    MovementType myMovementType = MovementType::Walk;
    float _attackDelay = 2;
    /// Seconds after setting off at which another may spawn at its point, if it has stepped off it.
    float spawnPointSeconds = 1;
    bool layOnFloorAtStart = false;

private:
    bool TakeWaitingPlace();
    bool TakeAttackSlot();
    void LeaveSpawnPoint();

    float _attackDamage = 0;
    bool reachWaitingTaret = false;
};

}  // namespace duskline
