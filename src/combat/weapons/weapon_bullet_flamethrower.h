#pragma once

#include "combat/weapons/weapon_bullet_base.h"

namespace duskline {

class SoundSource;

/// The flame: stays on its gun, and burns what is in a box ahead of it for as long as it is fed.
class WeaponBulletFlamethrower final : public WeaponBulletBase {
public:
    void OnShoot(Vec3 spawnPosition, Quat spawnRotation, Ref<WeaponBehaviour> weaponBehaviour) override;
    void OnForceStop() override;

private:
    void Describe(Fields& fields) override;
    void Burn();

    Ref<ParticleEmitter> flameParticle;
    /// The centre of the box, and its half extents.
    Ref<Transform> attackPoint;
    Vec3 hitBoxSize{1};
    Ref<SoundSource> audioSource;
    float damageTimer = 0;
    bool isActive = false;
};

}  // namespace duskline
