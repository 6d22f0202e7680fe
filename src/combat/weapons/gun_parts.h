#pragma once

#include "engine/engine.h"

namespace duskline {

class LineRenderer;
class ParticleEmitter;
class WeaponBody;
class WeaponEntityGun;

/// The port that spent cases fly out of.
class BulletShellSpawner final : public Component {
public:
    void SpawnShell();

private:
    void Describe(Fields& fields) override;

    Ref<ParticleEmitter> shellParticle;
};

/// A minigun's barrels, which idle slowly and spin up while it fires.
class MinigunRotter final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { SpinDown(); }
    void SpinUp();
    void SpinDown();

    Ref<WeaponBody> weaponBody;
    Ref<Transform> rotterTransform;
    /// Degrees a second while firing.
    float speed = 300;
    float speedMultiplier = 0;
    bool isShooting = false;
};

/// A laser sight, from the gun to a point ahead of the camera. It is lit while the gun's trigger is held.
class WeaponLaser final : public Component {
public:
    void UpdateLaser(bool isAiming);

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateUpdate() override { UpdateLaser(isTriggerHeld); }

    Ref<WeaponEntityGun> gun;
    Ref<Transform> startPoint;
    Ref<LineRenderer> lineRenderer;
    bool isTriggerHeld = false;
};

}  // namespace duskline
