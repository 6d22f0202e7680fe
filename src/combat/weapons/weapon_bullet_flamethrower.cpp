/*
 * Burns what stands in a box at the attack point while shots keep coming. The first OnShoot after
 * a stop only starts the particles and, if effects are audible, the sound; each later one goes to
 * Burn, which counts down a timer and then damages the shootable colliders in the box. OnForceStop
 * ends the flame but leaves the timer alone, so restarting does not bring the next burn forward.
 */
#include "combat/weapons/weapon_bullet_flamethrower.h"

#include "combat/damage/blast.h"
#include "combat/damage/i_shootable.h"
#include "core/game_manager.h"
#include "core/settings/setting_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace duskline {
namespace {

constexpr float secondsBetweenBurns = 0.15f;

}  // namespace

REGISTER_COMPONENT(WeaponBulletFlamethrower);

void WeaponBulletFlamethrower::Describe(Fields& fields) {
    WeaponBulletBase::Describe(fields);
    fields.Required("flameParticle", flameParticle);
    fields.Required("attackPoint", attackPoint);
    fields.Required("hitBoxSize", hitBoxSize);
    fields.Required("audioSource", audioSource);
}

void WeaponBulletFlamethrower::OnShoot(Vec3 spawnPosition, Quat spawnRotation, Ref<WeaponBehaviour> weaponBehaviour) {
    WeaponBulletBase::OnShoot(spawnPosition, spawnRotation, weaponBehaviour);
    if (std::exchange(isActive, true)) return Burn();
    flameParticle->Play();
    if (GameManager::Instance->settingManager->settingData.SfxValue > 0) audioSource->Play();
}

void WeaponBulletFlamethrower::OnForceStop() {
    isActive = false;
    flameParticle->Stop();
    audioSource->Stop();
}

void WeaponBulletFlamethrower::Burn() {
    // With 0.01 s left, a 0.016 s frame takes the timer to -0.006 and it restarts at 0.144. A 0.4
    // s stall would leave it at -0.24, so it is raised to 0: missed burns are not made up in a
    // burst.
    damageTimer -= Time::Delta();
    if (damageTimer > 0) return;
    // What the frame overshot counts towards the next burn, so that the rate does not hang on the frame rate.
    damageTimer = std::max(damageTimer + secondsBetweenBurns, 0.0f);
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(attackPoint->Position(), hitBoxSize, attackPoint->Rotation(), collisionLayers)) {
        const Ref<IShootable> target = collider->Get<IShootable>();
        if (!target) continue;
        target->OnDamage(Damage, DirectionTo(GetTransform()->Position(), *collider),
                         collider->GetTransform()->Position());
    }
}

}  // namespace duskline
