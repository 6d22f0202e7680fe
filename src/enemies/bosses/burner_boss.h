#pragma once

#include "enemies/bosses/human_boss.h"

namespace duskline {

class ParticleEmitter;
class PhysicsBody;
struct RoamingPointInfo;

/// Walks between the zone's roaming points with a flamethrower, and loses a plate for each share of its health.
class BurnerBoss final : public HumanBoss {
public:
    BurnerBoss();

    void InIt(Ref<Zone> zone) override;
    using HumanBoss::OnDamage;
    void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDead(Vec3 dir) override;

    void Move();
    void RemoveArmor(Vec3 dir);

    Ref<ParticleEmitter> hitParticle;
    Ref<ParticleEmitter> explosionParticle;
    /// In the order in which they fly off.
    std::vector<Ref<PhysicsBody>> armoredPieces;

    std::shared_ptr<RoamingPointInfo> _currentRoamingPointInfo;
    /// The damage that a plate takes, and what the next one still does.
    float _initialArmorDamageCount = 0;
    float _currentArmorDamageCount = 0;
    std::size_t _nextRemoveArmorIndex = 0;
};

}  // namespace duskline
