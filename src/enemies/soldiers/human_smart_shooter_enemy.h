#pragma once

#include "enemies/soldiers/turn_taking_soldier.h"

namespace duskline {

/// A rifleman who gives a longer warning, and runs to another cover when he is hurt while firing.
class HumanSmartShooterEnemy final : public TurnTakingSoldier {
public:
    using BaseEnemy::OnDamage;
    using EnemyCore::InIt;
    void InIt(Ref<CoverEntity> cover) override;
    void ActivateEnemyBehaviour() override;
    void ExecuteAttack() override;
    void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;
    void GetReadyForAttack() override { JoinQueue(); }
    float RestAfterReload() const override { return Random::Float(_shootingDelay, 1.5f * _shootingDelay); }
    void AimAndWarn();
    void StartShooting();
    void ChangeCover();

    /// Seconds after reaching a new cover until he may leave it again.
    float nextCoverChangeDuration = 0;
    /// The damage he still takes before he wants another cover.
    float _coverChangeDamageValue = 0;
    bool _isCoverChangeAvailable = true;
};

}  // namespace duskline
