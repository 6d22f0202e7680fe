/*
 * Turns a held trigger into timed shots. Tick counts the timers down and calls OnShoot, which
 * launches either the attached bullet or one from the shared pool, then raises OnFireEvent. Pooled
 * bullets stay listed here until they come back through OnReleaseBullet, so that destroying the
 * behaviour can return those still out. The subclasses change what one shot launches or how time
 * is counted.
 */
#include "combat/weapons/weapon_behaviour.h"

#include "combat/weapons/weapon_bullet_base.h"
#include "combat/weapons/weapon_bullet_pool.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_manager.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(WeaponBehaviour);
REGISTER_COMPONENT(WeaponBehaviourPattern);
REGISTER_COMPONENT(WeaponBehaviourFlamethrower);

void WeaponBehaviour::Describe(Fields& fields) {
    fields.Optional("BulletType", BulletType);
    fields.Optional("WeaponBullet", WeaponBullet);
    // Depends on the field read just above, so it must follow it.
    shouldInstantiate = !WeaponBullet;
    fields.Optional("initialDelay", initialDelay);
    fields.Optional("spawnPoint", spawnPoint);
    fields.Optional("damage", damage);
    fields.Optional("fireDelay", fireDelay);
    fields.Optional("burstFire", burstFire);
    fields.Optional("burstFireCount", burstFireCount);
    fields.Optional("burstFireDelay", burstFireDelay);
    fields.Optional("audioKey", audioKey);
}

void WeaponBehaviour::OnDestroy() {
    // Loops over a copy, because ReturnToPool leads back to OnReleaseBullet, which erases from the
    // list.
    for (const Ref<WeaponBulletBase>& bullet : std::vector(activeBulletList)) {
        if (bullet) bullet->ReturnToPool();
    }
}

void WeaponBehaviour::OnShootingStop() {
    isShooting = false;
    burstTime = 0;
    burstCount = 0;
    fireTime = initialDelay;
}

void WeaponBehaviour::Tick() {
    // A paused game fires no shot that happens to be due.
    if (!isShooting || Time::Delta() == 0) return;
    fireTime -= Time::Delta();
    burstTime -= Time::Delta();
    // Both timers must run out, so the longer one decides: with a fire delay of 0.1 and a burst
    // delay of 1, the next burst starts after 1 second, not 1.1.
    if (burstTime > 0 || fireTime > 0) return;
    OnShoot();
    if (burstFire && ++burstCount >= burstFireCount) {
        burstCount = 0;
        burstTime = burstFireDelay;
    }
    fireTime = fireDelay;
}

void WeaponBehaviour::OnShoot() {
    Launch(spawnPoint->Position());
    if (!audioKey.empty()) PlaySound(audioKey);
    OnFireEvent();
}

void WeaponBehaviour::Launch(Vec3 from) {
    Ref<WeaponBulletBase> bullet = WeaponBullet;
    if (shouldInstantiate) {
        bullet = activeBulletList.emplace_back(GameManager::Instance->weaponBulletPool->GetBulletFromPool(BulletType));
    }
    bullet->OnShoot(from, weaponEntityGun->GetBulletSpawnPointRotation(), this);
}

void WeaponBehaviour::OnForceStop() {
    if (WeaponBullet) WeaponBullet->OnForceStop();
}

void WeaponBehaviour::OnReleaseBullet(Ref<WeaponBulletBase> bullet) {
    // Nothing is returned unless it was listed, so a second release, or one by the attached
    // bullet, does nothing.
    if (std::erase(activeBulletList, bullet) > 0)
        GameManager::Instance->weaponBulletPool->ReturnToPool(BulletType, bullet);
}

void WeaponBehaviourPattern::Describe(Fields& fields) {
    WeaponBehaviour::Describe(fields);
    fields.Optional("patternCount", patternCount);
    fields.Optional("radius", radius);
    fields.Optional("patternGap", patternGap);
}

void WeaponBehaviourPattern::OnShoot() {
    const int half = patternCount / 2;
    const float spread = patternGap * static_cast<float>(half);
    // For 4 bullets 20 degrees apart the spread is 40, so the yaws are -30, -10, 10 and 30 from
    // the muzzle's. They only place the launch points; Launch gives every bullet the gun's own
    // rotation.
    const float firstYaw = spawnPoint->Euler().y + patternGap / 2 - spread;
    for (int i = 0; shouldInstantiate && i < patternCount; ++i) {
        const float yaw = firstYaw + static_cast<float>(i) * 2 * spread / static_cast<float>(patternCount);
        Launch(spawnPoint->Position() + FromEuler(0, yaw, 0) * axis::forward * radius);
    }
    OnFireEvent();
}

void WeaponBehaviourFlamethrower::Describe(Fields& fields) {
    WeaponBehaviour::Describe(fields);
    fields.Optional("fireDuration", fireDuration);
}

void WeaponBehaviourFlamethrower::Init() {
    WeaponBehaviour::Init();
    tankCapacity = fireDuration;
}

void WeaponBehaviourFlamethrower::Tick() {
    // Real time goes on during a pause, so the scaled delta is what reveals one.
    if (Time::Delta() == 0) return;
    fireTime -= Time::RealDelta();
    if (fireTime > 0) return;
    OnShoot();
    tankCapacity -= Time::RealDelta();
    if (tankCapacity > 0) return;
    OnForceStop();
    fireTime = fireDelay;
    tankCapacity = fireDuration;
}

}  // namespace duskline
