#pragma once

#include "enemies/bosses/base_boss.h"

namespace duskline {

class CybernaticBeastBoss;
class Collider;
class ParticleEmitter;

/// The beast's health and rhythm: move, fire a burst, move, leap, pause, and fire again.
class CybernaticBeastBossController final : public BaseBoss {
public:
    void InIt(Ref<Zone> zone) override;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnStart() override;
    void OnDead(Vec3 dir) override;

    void OnBossIntroComplete();
    void StartMoving(Callback<> onComplete);
    void StartShooting();
    void StopShooting();
    void JumpToAnotherPosition();
    void OnJumpComplete();
    void Pause();

    std::vector<Ref<Collider>> hitColliders;
    std::vector<Ref<ParticleEmitter>> onDeadVFX;

    Ref<CybernaticBeastBoss> _cybernaticBeastBoss;
    /// Seconds of a burst, and of the pause before one.
    float _attackOnTime = 0;
    float _idleTime = 0;
};

}  // namespace duskline
