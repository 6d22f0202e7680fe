/*
 * Keeps a zombie in the air between the two ends of a segment borrowed from its zone, and sends it
 * down at the player now and then. Each pass is a tween whose completion callback picks the next
 * step, so pass, pause and swoop follow each other without a per-frame update. A flag in the enemy
 * manager, claimed in OnPassComplete and handed back after the strike or on death, tells flyers
 * whether a swoop may start. The strike is timed by the attack clip, whose events are bound in
 * OnCreate.
 */
#include "enemies/zombies/zombie_flying_enemy.h"

#include "core/game_flow_manager.h"
#include "core/zones/player_hit_position_controller.h"
#include "core/zones/zone.h"
#include "enemies/enemy_manager.h"
#include "enemies/stats/enemy_behaviour.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_animation_event_receiver.h"
#include "enemies/zombies/zombie_behaviour.h"
#include "engine/animation/animator.h"

namespace duskline {
namespace {

constexpr float spawnHeight = 5;
constexpr float bankDegrees = 10;
/// The shares of a pass in which it leans into the turn, and levels out again.
constexpr float bankInShare = 0.5f;
// With the lean-in this makes 0.9 of a pass: a 4 s pass leans for 2 s, levels out for 1.6 s and
// flies the last 0.4 s level.
constexpr float bankOutShare = 0.4f;
constexpr float corpseSeconds = 3;

}  // namespace

REGISTER_COMPONENT(ZombieFlyingEnemy);

void ZombieFlyingEnemy::Describe(Fields& fields) {
    BaseZombieEnemy::Describe(fields);
    fields.Required("bodyHolder", bodyHolder);
    fields.Required("wingAnimator", wingAnimator);
}

void ZombieFlyingEnemy::OnCreate() {
    ZombieAnimationEventReceiver& clips = *Animation().zombieAnimationEventReceiver;
    clips.OnAttackEvent.Subscribe(this, IfAlive(&ZombieFlyingEnemy::OnAttackHitOnPlayer));
    clips.OnAttackAnimationCompleteEvent.Subscribe(this, IfAlive(&ZombieFlyingEnemy::OnAttackComplete));
}

void ZombieFlyingEnemy::InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) {
    BaseZombieEnemy::InIt(std::move(spawningPointInfo));
    GetTransform()->SetPosition(GetTransform()->Position() + axis::up * spawnHeight);
    const ZombieFlyingCloseCombatEnemyBehaviour& stats = SetUpStats().zombieFlyingCloseCombatEnemyBehaviour;
    // The random share keeps flyers that spawn together from moving in step: a record of 4 s gives
    // 3.6 to 4.4 s.
    _roamingDuration = stats.roamingDuration * Random::Float(0.9f, 1.1f);
    _movementDuration = stats.movementDuration;
    _idleDuration = stats.idleDuration;
    _perAttackDamage = stats.Damage;
    ActivateInitialBehaviour();
}

void ZombieFlyingEnemy::ActivateInitialBehaviour() {
    // Asks for a segment only once the player is near, so a waiting flyer holds none. Without one
    // it tries again after a quarter to half a second.
    if (myZone->IsPlayerCloseToZone()) _myDroneMovingPointInfo = myZone->GetDroneMovingPointInfo();
    if (!_myDroneMovingPointInfo) {
        AfterIfAlive(Random::Float(0.25f, 0.5f), &ZombieFlyingEnemy::ActivateInitialBehaviour);
        return;
    }
    _isMovingLeft = enemyManager->GetMovementDirection();
    ActivateEnemyBehaviour();
}

void ZombieFlyingEnemy::Move() {
    // Reads the direction of this pass and flips it for the next one in a single step.
    const bool toStart = std::exchange(_isMovingLeft, !_isMovingLeft);
    const Ref<Transform> end = toStart ? _myDroneMovingPointInfo->startPoint : _myDroneMovingPointInfo->endPoint;
    _moveTween =
        Tweens().Move(this, end->Position(), _roamingDuration).Unscaled().OnComplete([this] { OnPassComplete(); });
    Bank(toStart ? -bankDegrees : bankDegrees);
}

void ZombieFlyingEnemy::Bank(float degrees) {
    bankTween = Tweens().Sequence().Unscaled();
    bankTween.Append(
        Tweens().RotateLocal(bodyHolder, Vec3(0, 0, degrees), _roamingDuration * bankInShare).WithEase(Ease::OutBack));
    bankTween.Append(Tweens().RotateLocal(bodyHolder, Vec3(), _roamingDuration * bankOutShare).WithEase(Ease::OutBack));
}

void ZombieFlyingEnemy::OnPassComplete() {
    const bool isDue = --_traverseBetweenPointCount == 0;
    // The count starts again even when the swoop is refused, so a refused flyer makes two more
    // passes before it asks again.
    if (isDue) _traverseBetweenPointCount = passesBetweenSwoops;
    if (isDue && enemyManager->IsFlyingBatZombieAttackAvailable()) {
        enemyManager->SetBatZombieAttackAvailableState(false);
        AfterIfAlive(_idleDuration, &ZombieFlyingEnemy::MoveToAttackPos);
    } else {
        AfterIfAlive(_idleDuration / 2, &ZombieFlyingEnemy::Move);
    }
}

void ZombieFlyingEnemy::MoveToAttackPos() {
    _moveTween.Kill();
    const Vec3 slot = myZone->playerHitPositionController->GetPlayerAttackPosByForce(this)->Position();
    const Vec3 above = slot + axis::up * Random::Float(0.5f, 1.5f);
    _moveTween = Tweens().Move(this, above, _movementDuration).Unscaled().OnComplete([this] { ActivateAttack(); });
}

void ZombieFlyingEnemy::ActivateAttack() {
    zombieBehaviour->OnAttack();
}

void ZombieFlyingEnemy::OnAttackHitOnPlayer() {
    GameFlowManager::OnForceDamagePlayer(_perAttackDamage);
}

void ZombieFlyingEnemy::OnAttackComplete() {
    // Move already flipped the direction before the swoop. Flipping it back sends the flyer to the
    // end it swooped from, not to the opposite one.
    _isMovingLeft = !_isMovingLeft;
    Move();
    enemyManager->SetBatZombieAttackAvailableState(true);
}

void ZombieFlyingEnemy::OnDead(Vec3 hitPoint) {
    // A second call must not free the segment again, as another flyer may hold it by then.
    if (isDead) return;
    enemyManager->SetBatZombieAttackAvailableState(true);
    // The tween callbacks do not check for death themselves. Left running, they would carry the
    // corpse along and start another pass or attack.
    _moveTween.Kill();
    bankTween.Kill();
    wingAnimator->SetEnabled(false);
    // Null when it dies while still waiting for a segment.
    if (_myDroneMovingPointInfo) _myDroneMovingPointInfo->inUse = false;
    // No clip could bring it down to the ground.
    canUseRagdollForDevice = true;
    BaseZombieEnemy::OnDead(hitPoint);
    DestroyObject(corpseSeconds);
}

}  // namespace duskline
