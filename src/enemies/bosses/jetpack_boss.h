#pragma once

#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/human_boss.h"

namespace duskline {

class ParticleEmitter;

/// Hovers from point to point, and fires bursts from a heavy machine gun.
class JetpackBoss final : public HumanBoss {
public:
    JetpackBoss();

    void InIt(Ref<Zone> zone) override;

private:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDead(Vec3 dir) override;

    void StartMoving();
    void Move();
    void StartShooting();
    void StopShooting();

    /// What bobs up and down.
    Ref<Transform> holder;
    /// Relative to the zone.
    std::vector<Vec3> movingPoints;
    float _movementDuration = 2;
    std::vector<Ref<ParticleEmitter>> thrusterParticles;
    Ref<ParticleEmitter> deathParticle;

    JetPackBossBehaviour stats;
    int _PreviousMovingIndex = -1;
    Tween _movingSeq;
    Tween _movingTween;
};

}  // namespace duskline
