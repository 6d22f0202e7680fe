#pragma once

#include "enemies/soldiers/brute_soldier.h"

namespace duskline {

/// Advances from one low cover to the next, firing as he walks. In a zone without any he roams.
class HumanSmartBruteShooterEnemy final : public BruteSoldier {
public:
    using EnemyCore::InIt;
    void InIt(Ref<CoverEntity> cover) override;
    void ActivateInitialBehaviour() override;
    void ActivateEnemyBehaviour() override;

private:
    void SetAimTarget() override;
    void OnMagazineEmpty() override { CeaseFire(); }
    void Move();
    void Roam();
    void StartShooting();
    void TakeCover();
    void WarnAndMoveOn();

    /// Seconds that he stays down behind a cover, and that he then stands before moving on.
    float _stayInCoverDelay = 0;
    float _standingOnCoverDelay = 0;
    /// On his first walk he only aims.
    bool _isFirstTimeShooting = true;
};

}  // namespace duskline
