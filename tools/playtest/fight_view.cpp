/*
 * Answers a bot's questions about the fight from the game's own objects, without changing them.
 * FoeOf is the base for aiming: it turns a collider into the thing worth shooting, or null.
 */
#include "playtest/fight_view.h"

#include "combat/hud/input_manager.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_shoot.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "combat/projectiles/missile_entity.h"
#include "combat/projectiles/throwable_entity.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/settings/setting_manager.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/enemy_core.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_rect.h"

namespace duskline {

Ref<Component> FoeOf(const Collider& collider) {
    if (const auto missile = collider.Get<MissileEntity>()) return missile;
    // A grenade that is no longer in the air is no target.
    if (const auto thrown = collider.Get<ThrowableEntity>()) return thrown->IsInAir() ? thrown : nullptr;
    // The parts of a body are found through their parents. An enemy counts only in the player's
    // present zone, whereas a boss is not tested for its zone.
    if (const auto enemy = collider.GetInParents<EnemyCore>()) {
        return !enemy->isDead && enemy->myZone == SectorManager::CurrentZone() ? enemy : nullptr;
    }
    const auto boss = collider.GetInParents<BaseBoss>();
    return boss && !boss->isDead ? boss : nullptr;
}

Vec3 MiddleOf(const Collider& collider) {
    return collider.WorldVolume().center;
}

bool IsLevelRunning() {
    return LevelManager::Instance && LevelManager::Instance->IsRunning();
}

bool CanFight() {
    // The player is tested first, so without one the input and the zone are not read at all.
    return PlayerEntity::instance && GameManager::Instance->inputManager->HasInput &&
           SectorManager::CurrentZone()->IsZoneStart();
}

Vec2 Trigger(Vec2 restingPlace) {
    // With this control selected the given shares of the screen become pixels. Otherwise the
    // resting place is ignored and the button's centre is used.
    if (GameManager::Instance->settingManager->GetSelectedControl()) return restingPlace * Screen::Size();
    return UIManager::Instance->uIShoot->shootButtonRect->ScreenArea().Centre();
}

float HealthPercentage() {
    return PlayerEntity::instance->Get<PlayerHealthController>()->GetPlayerRemainingHealthPercentage();
}

}  // namespace duskline
