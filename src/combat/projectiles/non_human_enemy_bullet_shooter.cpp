/*
 * Keeps a muzzle pointed at the player on every physics step and, on request, sends a bolt out of
 * it. Bolts come from a pool that creates them under the world's bullet holder. Each is armed with
 * its damage, speed and a release callback before it is launched, and that callback puts it back
 * in the pool when its flight ends.
 */
#include "combat/projectiles/non_human_enemy_bullet_shooter.h"

#include "combat/body/avatar_entity.h"
#include "combat/player/player_entity.h"
#include "combat/projectiles/non_human_enemy_weapon_bullet.h"
#include "core/world/world.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr std::size_t mostIdleBullets = 100;

}  // namespace

REGISTER_COMPONENT(NonHumanEnemyBulletShooter);

void NonHumanEnemyBulletShooter::Describe(Fields& fields) {
    fields.Required("spawnPoint", spawnPoint);
    fields.Required("nonHumanEnemyWeaponBullet", nonHumanEnemyWeaponBullet);
    fields.Optional("shouldInstantiate", shouldInstantiate);
    fields.Optional("isAlwaysShootingAtTarget", isAlwaysShootingAtTarget);
}

void NonHumanEnemyBulletShooter::OnCreate() {
    using Bullet = NonHumanEnemyWeaponBullet;
    bulletPool.create = [this] {
        return Instantiate<Bullet>(nonHumanEnemyWeaponBullet, World::Instance->BulletHolder);
    };
    bulletPool.onRelease = [](Ref<Bullet> bullet) { bullet->SetActive(false); };
    bulletPool.maxIdle = mostIdleBullets;
}

void NonHumanEnemyBulletShooter::OnDestroy() {
    bulletPool.Clear();
}

void NonHumanEnemyBulletShooter::OnPhysicsStep() {
    const Ref<PlayerEntity> player = PlayerEntity::instance;
    if (!player) return;
    if (isAlwaysShootingAtTarget)
        return spawnPoint->LookAt(player->GetTransform()->Position() + axis::up * World::UnCoverHeight);
    // Only the pitch is replaced; yaw and roll stay as they were, so the muzzle keeps facing where
    // its body faces.
    Vec3 angles = spawnPoint->Euler();
    angles.x = ToEuler(LookRotation(player->avatarEntity->hipBoneTransform->Position() - spawnPoint->Position())).x;
    spawnPoint->SetEuler(angles);
}

void NonHumanEnemyBulletShooter::OnShoot(Ref<Transform> target, float bulletDamage, float speed) {
    if (!shouldInstantiate) return;
    const Ref<NonHumanEnemyWeaponBullet> bullet = bulletPool.Get();
    // Arming must come before launching, because OnShoot starts the flight with the speed stored
    // here.
    bullet->InIt(bulletDamage, speed, {this, [this, bullet] { bulletPool.Release(bullet); }});
    bullet->OnShoot(spawnPoint, target);
    PlaySound(AudioID::DroneShot);
}

}  // namespace duskline
