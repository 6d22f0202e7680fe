#pragma once

#include "enemies/soldiers/brute_soldier.h"

namespace duskline {

class BodyFlash;

/// Roams the zone with a heavy machine gun, firing bursts between warnings.
class HumanBruteShooterEnemy final : public BruteSoldier {
public:
    using EnemyCore::InIt;
    void InIt(Ref<CoverEntity> cover) override;
    void ActivateInitialBehaviour() override;
    void ActivateEnemyBehaviour() override;

private:
    void Describe(Fields& fields) override;
    void SetAimTarget() override;
    void OnMagazineEmpty() override { StopShooting(); }
    void ReactToHit() override;
    void Move();
    void StartShooting();
    void StopShooting();

    std::vector<Ref<BodyFlash>> bodyFlashes;
    float _attackPauseTime = 0;
};

}  // namespace duskline
