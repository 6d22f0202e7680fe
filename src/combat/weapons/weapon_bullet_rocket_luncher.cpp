/*
 * Flies a rocket that ends either on contact or at the end of its range. Both ends go through
 * Explode, for the effects and the landing, but only a contact also detonates a blast that does
 * damage. The collider's enabled state doubles as the mark of a live rocket.
 */
#include "combat/weapons/weapon_bullet_rocket_luncher.h"

#include "combat/damage/blast.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float reachMetres = 100;
constexpr float lingerSeconds = 10;

}  // namespace

REGISTER_COMPONENT(WeaponBulletRocketLuncher);

void WeaponBulletRocketLuncher::Describe(Fields& fields) {
    WeaponBulletBase::Describe(fields);
    fields.Required("boxCollider", boxCollider);
    fields.Optional("explosionRadius", explosionRadius);
}

void WeaponBulletRocketLuncher::OnCreate() {
    boxCollider->OnTouch.Subscribe(this, &WeaponBulletRocketLuncher::OnContact);
}

void WeaponBulletRocketLuncher::OnDisable() {
    boxCollider->SetEnabled(false);
}

void WeaponBulletRocketLuncher::OnShoot(Vec3 spawnPosition, Quat spawnRotation, Ref<WeaponBehaviour> weaponBehaviour) {
    WeaponBulletBase::OnShoot(spawnPosition, spawnRotation, weaponBehaviour);
    // Off while the reused rocket is moved to the muzzle, so that a touch on the way is ignored by
    // OnContact.
    boxCollider->SetEnabled(false);
    TakeOff(spawnPosition, spawnRotation);
    boxCollider->SetEnabled(true);
    FlyStraight(*this, reachMetres, speed).OnComplete([this] { Explode(); });
}

void WeaponBulletRocketLuncher::OnContact() {
    if (!boxCollider->IsEnabled()) return;
    // Explode switches the collider off before the blast, so a second touch, even one caused by
    // the blast, returns at the check above.
    Explode();
    Blast{.centre = GetTransform()->Position(), .radius = explosionRadius, .damage = Damage, .perCollider = true}
        .Detonate();
}

void WeaponBulletRocketLuncher::Explode() {
    Land(lingerSeconds);
    boxCollider->SetEnabled(false);
    if (hitParticle) hitParticle->Play();
    PlaySound(AudioID::ExplosionBarrel);
}

}  // namespace duskline
