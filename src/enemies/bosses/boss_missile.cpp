/*
 * Creates a missile at the launcher's position and rotation, but under the world's bullet holder
 * instead of the launcher, and overwrites its health, speed and explosion damage with the given
 * stats.
 */
#include "enemies/bosses/boss_missile.h"

#include "combat/projectiles/missile_entity.h"
#include "core/world/world.h"

namespace duskline {

Ref<MissileEntity> LoadMissile(const Asset<Template>& missile, const Transform& launcher, MissileStats stats) {
    const Ref<MissileEntity> loaded =
        Instantiate<MissileEntity>(missile, launcher.Position(), launcher.Rotation(), World::Instance->BulletHolder);
    loaded->health = stats.health;
    loaded->speed = stats.speed;
    loaded->explosionDamage = stats.damage;
    return loaded;
}

}  // namespace duskline
