#pragma once

#include "enemies/bosses/base_boss.h"

namespace duskline {

class DroneAirframe;
class ParticleEmitter;

/// Sweeps between two points, and fires volleys through the middle of each sweep.
class DroneBoss final : public BaseBoss {
public:
    void InIt(Ref<Zone> zone) override;
    using BaseBoss::OnDamage;
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;
    void OnDead(Vec3 dir) override;

    Ref<DroneAirframe> airframe;
    /// The ends of its sweep, relative to its zone.
    Vec3 startPoint;
    Vec3 endPoint;
    Ref<ParticleEmitter> hitReactionParticle;
};

}  // namespace duskline
