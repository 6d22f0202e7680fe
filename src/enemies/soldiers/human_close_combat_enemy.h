#pragma once

#include "enemies/soldiers/base_enemy.h"

namespace duskline {

/// The soldier with a blade. He runs to a waiting place, then to a slot beside the player, and slashes.
class HumanCloseCombatEnemy final : public BaseEnemy {
public:
    using EnemyCore::InIt;
    void InIt(Ref<CoverEntity> cover) override;
    void ActivateEnemyBehaviour() override;

private:
    void OnDeadExtraEvent() override { DropWeapon(); }
    // Each is false when no place is free.
    bool RunToWaitingPlace();
    bool RunToSlot();
    void GetReadyForAttack();
    void ActivateAttack();
    void OnAttackComplete();
    void OnSlashHit();

    float _perSlashDelayTime = 0;
    float _perSlashDamage = 0;
    bool reachWaitingTaret = false;
    /// The slot he holds.
    Ref<Transform> target;
};

}  // namespace duskline
