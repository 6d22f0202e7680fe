/*
 * Drives a running melee zombie whose attack is switched off by every hit and comes back only when
 * it reaches its slot again. The flag _isAttackAvailable carries this: OnArrive sets it, Reel
 * clears it, and each step towards a strike checks it.
 */
#include "enemies/zombies/zombie_smart_close_combat_enemy.h"

#include "combat/damage/damage_type.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_target_indicator_manager.h"
#include "core/game_flow_manager.h"
#include "core/zones/player_hit_position_controller.h"
#include "core/zones/zone.h"
#include "enemies/stats/enemy_behaviour.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_behaviour.h"

namespace duskline {

REGISTER_COMPONENT(ZombieSmartCloseCombatEnemy);

void ZombieSmartCloseCombatEnemy::InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) {
    MeleeZombie::InIt(std::move(spawningPointInfo));
    if (RollLyingStart()) LieDown();
    const ZombieSmartCloseCombatEnemyBehaviour& stats = SetUpStats().zombieSmartCloseCombatEnemyBehaviour;
    TakeAttack(stats.Damage, stats.attackDelay);
    myMovementType = MovementType::Run;
    ActivateInitialBehaviour();
}

void ZombieSmartCloseCombatEnemy::ActivateEnemyBehaviour() {
    target = myZone->playerHitPositionController->GetPlayerMiddleAttackPos();
    GoTo(target, {this, &ZombieSmartCloseCombatEnemy::OnArrive});
}

void ZombieSmartCloseCombatEnemy::OnArrive() {
    _isAttackAvailable = true;
    // A follow-up left over from before the last hit would otherwise start a second attack beside
    // this one.
    nextAttack.Stop();
    GetReadyForAttack();
}

void ZombieSmartCloseCombatEnemy::ActivateAttack() {
    if (_isAttackAvailable) MeleeZombie::ActivateAttack();
}

void ZombieSmartCloseCombatEnemy::OnAttackComplete() {
    nextAttack.Stop();
    nextAttack = AfterIfAlive(_attackDelay, [this] {
        // Checked when the delay ends and not when it starts, since a hit may land in between.
        if (_isAttackAvailable) GetReadyForAttack();
    });
}

void ZombieSmartCloseCombatEnemy::OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) {
    if (!CanBeHurt()) return;
    TakeHit(damage, damageType, hitPoint);
    // Read after TakeHit has taken its share, so a hit that brings health to exactly 0 kills.
    if (health > 0) return Reel();
    if (damageType == DamageType::Head) {
        UIManager::Instance->uITargetIndicatorManager->ShowHeadShot(zombieBehaviour->headBoneTransform->Position());
        GameFlowManager::OnHeadShot();
    }
    OnDead(dir);
}

void ZombieSmartCloseCombatEnemy::Reel() {
    _isAttackAvailable = false;
    // A hit during a running reaction still blocks the attack but does not restart the clip, so
    // rapid fire cannot postpone its end.
    if (!std::exchange(_isHitReactionComplete, false)) return;
    Animation().PlayHitReactionAnimation(IfAlive([this] {
        // Without a slot it is still lying, or waiting for the player.
        if (target) ActivateEnemyBehaviour();
        _isHitReactionComplete = true;
    }));
}

}  // namespace duskline
