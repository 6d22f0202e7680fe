/*
 * Holds the steps that bullets share from launch to return. OnShoot records the behaviour and its
 * damage, TakeOff places and shows the bullet, Land hides it and schedules ReturnToPool, and
 * ReturnToPool hands it back to the recorded behaviour.
 */
#include "combat/weapons/weapon_bullet_base.h"

#include "combat/camera/camera_controller.h"
#include "combat/weapons/weapon_behaviour.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/trail_renderer.h"

namespace duskline {

Tween FlyStraight(const Component& projectile, float distance, float speed) {
    // Fixed at launch, so turning the object later does not bend the path.
    const Vec3 way = projectile.GetTransform()->Forward() * distance;
    return projectile.Tweens().Move(&projectile, way, speed).Relative().SpeedBased().WithEase(Ease::Linear);
}

void WeaponBulletBase::Describe(Fields& fields) {
    fields.Optional("holder", holder);
    fields.Optional("hitParticle", hitParticle);
    fields.Optional("trailParticles", trailParticles);
    fields.Optional("speed", speed);
    fields.Optional("collisionLayers", collisionLayers);
}

void WeaponBulletBase::OnShoot(Vec3, Quat, Ref<WeaponBehaviour> weaponBehaviour) {
    myWeaponBehaviour = weaponBehaviour;
    Damage = weaponBehaviour->damage;
}

void WeaponBulletBase::TakeOff(Vec3 position, Quat rotation) {
    KillTweens(GetTransform());
    GetTransform()->SetPose(position, rotation);
    holder->SetActive(true);
    // Cleared after the move, or the trail would stretch from where the last flight ended.
    if (const auto trailRenderer = GetInChildren<TrailRenderer>()) trailRenderer->Clear();
    for (const Ref<ParticleEmitter>& trail : trailParticles) {
        trail->Clear();
        trail->Play();
    }
}

void WeaponBulletBase::Land(float lingerSeconds) {
    KillTweens(GetTransform());
    holder->SetActive(false);
    for (const Ref<ParticleEmitter>& trail : trailParticles) trail->Stop();
    After(lingerSeconds, &WeaponBulletBase::ReturnToPool);
}

float WeaponBulletBase::GetHitVolume() const {
    constexpr float quietestAtMetres = 20;
    const Vec3 listener = CameraController::Instance->CameraTransform()->Position();
    // Halfway, at 10 metres, this gives 0.065.
    return Lerp(0.1f, 0.03f, Distance(GetTransform()->Position(), listener) / quietestAtMetres);
}

void WeaponBulletBase::ReturnToPool() {
    KillTweens(GetTransform());
    // Drops the return that Land may have scheduled, which could otherwise take the bullet back in
    // the middle of its next flight.
    CancelDelayedCalls();
    if (myWeaponBehaviour) myWeaponBehaviour->OnReleaseBullet(this);
}

}  // namespace duskline
