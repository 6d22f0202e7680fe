#pragma once

#include "engine/engine.h"

namespace duskline {

class ParticleEmitter;
class WeaponBehaviour;

/// Flies an object that many metres along its forward axis, at that many metres a second.
Tween FlyStraight(const Component& projectile, float distance, float speed);

/// What a fire behaviour launches.
class WeaponBulletBase : public Component {
public:
    virtual void OnShoot(Vec3 spawnPosition, Quat spawnRotation, Ref<WeaponBehaviour> weaponBehaviour);
    virtual void OnForceStop() {}
    /// Stops it wherever it is, and hands it back to its behaviour.
    void ReturnToPool();
    /// How loud its impact is from where the camera stands: 0.1 close by, down to 0.03.
    float GetHitVolume() const;

protected:
    void Describe(Fields& fields) override;
    /// Shows it at the muzzle, with fresh trails.
    void TakeOff(Vec3 position, Quat rotation);
    /// Stops and hides it, and gives its effects that long to play out.
    virtual void Land(float lingerSeconds);

    /// Hidden after a hit.
    Ref<SceneObject> holder;
    Ref<ParticleEmitter> hitParticle;
    /// Metres a second.
    float speed = 100;
    LayerMask collisionLayers;
    float Damage = 0;

private:
    std::vector<Ref<ParticleEmitter>> trailParticles;
    Ref<WeaponBehaviour> myWeaponBehaviour;
};

}  // namespace duskline
