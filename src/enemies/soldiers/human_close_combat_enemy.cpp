/*
 * Brings a soldier with a blade to the player in two runs, then has him slash again and again.
 * ActivateEnemyBehaviour is the hub: a timer calls it while the player is far off or no place is
 * free, the end of the first run calls it once more, and reachWaitingTaret tells it which run is
 * due. The slash call itself deals no damage; that happens in OnSlashHit, when the animation
 * reports the hit.
 */
#include "enemies/soldiers/human_close_combat_enemy.h"

#include "combat/body/avatar_animation_controller.h"
#include "combat/body/avatar_entity.h"
#include "core/game_flow_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/player_hit_position_controller.h"
#include "core/zones/zone.h"
#include "enemies/feedback/progression_bar_2d.h"
#include "enemies/feedback/shooting_alert.h"
#include "enemies/stats/enemy_behaviour.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float retrySeconds = 0.25f;
constexpr float approachTurnSeconds = 2;
constexpr float spawnPointHoldSeconds = 2;
constexpr float slotTurnSeconds = 1;

}  // namespace

REGISTER_COMPONENT(HumanCloseCombatEnemy);

void HumanCloseCombatEnemy::InIt(Ref<CoverEntity> cover) {
    BaseEnemy::InIt(cover);
    avatarEntity->avatarAnimationController->OnSlashHitEvent.Subscribe(this, &HumanCloseCombatEnemy::OnSlashHit);
    MirrorAtRandom();
    const HumanCloseCombatEnemyBehaviour& stats = SetUpStats().humanCloseCombatEnemyBehaviour;
    _perSlashDelayTime = stats.perSlashDelayTime;
    _perSlashDamage = stats.Damage;
    ActivateEnemyBehaviour();
    healthBar->shootingAlert->ChangeAvailableState(false);
}

void HumanCloseCombatEnemy::ActivateEnemyBehaviour() {
    // The && stops early, so no place is requested while the player is away. The first success
    // takes him to the waiting place; on arrival the flag is true and the same line sends him to a
    // slot.
    if (myZone->IsPlayerCloseToZone() && (reachWaitingTaret ? RunToSlot() : RunToWaitingPlace())) {
        enemyState = EnemyState::Active;
    } else {
        AfterIfAlive(retrySeconds, &HumanCloseCombatEnemy::ActivateEnemyBehaviour);
    }
}

bool HumanCloseCombatEnemy::RunToWaitingPlace() {
    const Ref<Transform> place = myZone->playerHitPositionController->GetWaitingAttackPos(this);
    if (!place) return false;
    // Set as the run starts, not as it ends. That is enough: returning true schedules no retry, so
    // the next activation comes from the end of this run.
    reachWaitingTaret = true;
    avatarEntity->MoveToPoint(place, MoveType::Run, IfAlive(&HumanCloseCombatEnemy::ActivateEnemyBehaviour));
    // A turn still running on this transform would compete with the new one.
    KillTweens(GetTransform());
    Tweens()
        .LookAt(this, myZone->PlayerCover->GetTransform()->Position(), approachTurnSeconds, true)
        .WithEase(Ease::InOutQuad);
    // Plain After, not AfterIfAlive: giving back the spawn point isn't made to depend on his being
    // alive.
    After(spawnPointHoldSeconds, &HumanCloseCombatEnemy::ReleaseSpawnPointPosition);
    return true;
}

bool HumanCloseCombatEnemy::RunToSlot() {
    // Kept in a field because GetReadyForAttack reads its rotation after the run. It is null while
    // no slot is free, and the run starts only with a valid one.
    target = myZone->playerHitPositionController->GetPlayerAttackPos(this);
    if (target) avatarEntity->MoveToPoint(target, MoveType::Run, IfAlive(&HumanCloseCombatEnemy::GetReadyForAttack));
    return static_cast<bool>(target);
}

void HumanCloseCombatEnemy::GetReadyForAttack() {
    KillTweens(GetTransform());
    Tweens()
        .Rotate(this, target->Euler(), slotTurnSeconds)
        .WithEase(Ease::InOutQuad)
        .OnComplete(IfAlive(&HumanCloseCombatEnemy::ActivateAttack));
}

void HumanCloseCombatEnemy::ActivateAttack() {
    avatarEntity->Slash({this, &HumanCloseCombatEnemy::OnAttackComplete});
}

void HumanCloseCombatEnemy::OnAttackComplete() {
    // The delay counts from the end of a slash, so the time between two hits also includes the
    // animation.
    AfterIfAlive(_perSlashDelayTime, &HumanCloseCombatEnemy::ActivateAttack);
}

void HumanCloseCombatEnemy::OnSlashHit() {
    // The event comes from the animation and may arrive after his death, when it must not hurt the
    // player.
    if (isDead) return;
    PlaySound(AudioID::MacheteSwing);
    GameFlowManager::OnForceDamagePlayer(_perSlashDamage);
}

}  // namespace duskline
