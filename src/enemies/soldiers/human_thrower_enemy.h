#pragma once

#include "enemies/soldiers/base_enemy.h"

namespace duskline {

class ThrowableEntity;

/// Throws his one grenade from a low cover, and throws it again a while after it has gone off.
class HumanThrowerEnemy final : public BaseEnemy {
public:
    using EnemyCore::InIt;
    void InIt(Ref<CoverEntity> cover) override;
    void ActivateEnemyBehaviour() override;

private:
    void Describe(Fields& fields) override;
    void OnDestroy() override { HideGrenadeMarker(); }
    void OnDeadExtraEvent() override;
    void GetReadyForAttack();
    void Attack();
    void ReleaseGrenade();
    void MakeReadyForNextThrow();
    void HideGrenadeMarker();

    Ref<ThrowableEntity> throwableEntity;
    Ref<Transform> handTransform;
    /// Seconds that he waits behind his cover, and then standing, before a throw.
    float _inCoverTime = 0;
    float _outCoverTime = 0;
    bool _isThrowableWeaponReady = true;
    Ref<UITargetIndicatorEntity> grenadeUITarget;
};

}  // namespace duskline
