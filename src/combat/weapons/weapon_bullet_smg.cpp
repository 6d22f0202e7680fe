/*
 * Decides a bullet's hit with one ray at launch and applies it when the flight ends. OnShoot
 * passes the ray's result to Arrive, which places the bullet on the surface, picks the effects and
 * deals the damage. A miss just flies on and goes back to the pool. The second bullet type changes
 * only how the bullet looks in flight.
 */
#include "combat/weapons/weapon_bullet_smg.h"

#include "combat/damage/blast.h"
#include "combat/damage/hit_particle.h"
#include "combat/damage/i_shootable.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

// In metres.
constexpr float reach = 80;
constexpr float missFlight = 400;
constexpr float surfaceGap = 0.02f;

constexpr float lingerSeconds = 1;

}  // namespace

REGISTER_COMPONENT(WeaponBulletSMG);
REGISTER_COMPONENT(WeaponBulletFreeze);

void WeaponBulletSMG::Describe(Fields& fields) {
    WeaponBulletBase::Describe(fields);
    fields.Optional("hitMarkParticle", hitMarkParticle);
    fields.Optional("hitRotationAdd", hitRotationAdd);
}

void WeaponBulletSMG::OnShoot(Vec3 spawnPosition, Quat spawnRotation, Ref<WeaponBehaviour> weaponBehaviour) {
    WeaponBulletBase::OnShoot(spawnPosition, spawnRotation, weaponBehaviour);
    TakeOff(spawnPosition, spawnRotation);
    // The ray follows the bullet's own forward direction, so TakeOff must have posed it first.
    if (const auto hit = Physics::CastRay({spawnPosition, GetTransform()->Forward()}, reach, collisionLayers)) {
        FlyStraight(*this, hit->distance, speed).OnComplete([this, hit] { Arrive(*hit); });
    } else {
        FlyStraight(*this, missFlight, speed).OnComplete([this] { ReturnToPool(); });
    }
}

void WeaponBulletSMG::Arrive(const CastHit& hit) {
    Land(lingerSeconds);
    // The collider may have gone during the flight; the bullet has landed by then, but shows and
    // damages nothing.
    if (!hit.collider) return;
    const Ref<IShootable> shootable = hit.collider->Get<IShootable>();
    const Ref<HitParticle> surface = hit.collider->Get<HitParticle>();
    GetTransform()->SetPose(hit.point + hit.normal * surfaceGap, LookRotation(hit.normal) * FromEuler(hitRotationAdd));
    // A shootable without a HitParticle shows neither effect; anything that is not shootable shows
    // the hit particle, and the mark too unless its HitParticle forbids it.
    if (hitParticle && (surface || !shootable)) hitParticle->Play();
    if (hitMarkParticle && (surface ? surface->placeHitMark : !shootable)) hitMarkParticle->Play();
    if (!shootable) return PlaySound(AudioID::Ricochet);
    shootable->OnDamage(Damage, DirectionTo(hit.point, *hit.collider), hit.point);
}

void WeaponBulletFreeze::OnUpdate() {
    // Sways 0.15 to either side, about once every 1.6 seconds. Only the holder moves, so the
    // flight path stays straight.
    holder->GetTransform()->SetLocalPosition({0.15f * std::sin(4 * Time::Now()), 0, 0});
}

}  // namespace duskline
