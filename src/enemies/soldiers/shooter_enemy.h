#pragma once

#include "enemies/soldiers/turn_taking_soldier.h"

namespace duskline {

/// The plain rifleman. Given no cover, he only takes up his gun, and leaves the rest to whoever placed him.
class ShooterEnemy final : public TurnTakingSoldier {
public:
    /// He has started his run to cover.
    Event<> OnBehaviourActivateEvent;
    Event<> OnDeathEvent;

    using EnemyCore::InIt;
    void InIt(Ref<CoverEntity> cover) override;
    void ActivateEnemyBehaviour() override;
    void ExecuteAttack() override;

private:
    void GetReadyForAttack() override;
    float RestAfterReload() const override { return Random::Float(_shootingDelay, 1.75f * _shootingDelay); }
    void OnDeadExtraEvent() override;
    void WarnAndShoot();
};

}  // namespace duskline
