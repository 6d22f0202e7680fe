/*
 * Takes a zombie from its spawn point to a place beside the player and keeps it striking there.
 * Once the player is close it asks the zone for a waiting place, walks there, then asks for an
 * attack slot, walks again, turns and strikes. Each step hands the next one over as a callback,
 * and a refused place or slot is asked for again after a short delay. The events of the attack
 * clip close the loop, except for a crawler, which does without them.
 */
#include "enemies/zombies/melee_zombie.h"

#include "core/game_flow_manager.h"
#include "core/zones/player_hit_position_controller.h"
#include "core/zones/zone.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_animation_event_receiver.h"
#include "enemies/zombies/zombie_behaviour.h"

namespace duskline {
namespace {

constexpr float retrySeconds = 0.25f;
constexpr float turnSeconds = 1;
constexpr float standingShare = 0.95f;
/// It gives its spawn point back only this far from it, so that the next does not rise inside it.
constexpr float spawnPointClearance = 1;

}  // namespace

void MeleeZombie::OnCreate() {
    ZombieAnimationEventReceiver& clips = *Animation().zombieAnimationEventReceiver;
    clips.OnAttackEvent.Subscribe(this, IfAlive(&MeleeZombie::OnAttackHitOnPlayer));
    clips.OnAttackAnimationCompleteEvent.Subscribe(this, IfAlive(&MeleeZombie::OnAttackComplete));
}

bool MeleeZombie::RollLyingStart() {
    return Random::Value() > standingShare;
}

void MeleeZombie::LieDown() {
    layOnFloorAtStart = true;
    zombieBehaviour->HoldGround();
    Animation().PlayLayOnFloor();
}

void MeleeZombie::TakeAttack(float damage, float delay) {
    _attackDamage = damage;
    _attackDelay = delay;
}

void MeleeZombie::ActivateInitialBehaviour() {
    // Lying, or waiting for the player, it is already in the way of those who come past.
    zombieBehaviour->HoldGround();
    WhenPlayerIsClose([this] {
        if (!layOnFloorAtStart) return ActivateEnemyBehaviour();
        Animation().PlayGetUpFromCrawl(IfAlive(&MeleeZombie::ActivateEnemyBehaviour));
    });
}

// Runs once for each stage. The flag is false at first, so it takes a waiting place; the arrival
// there calls this again, and now it asks for an attack slot. With no slot free it stands and asks
// again every 0.25 s.
void MeleeZombie::ActivateEnemyBehaviour() {
    const bool isOnItsWay = reachWaitingTaret ? TakeAttackSlot() : TakeWaitingPlace();
    if (!isOnItsWay) AfterIfAlive(retrySeconds, &MeleeZombie::ActivateEnemyBehaviour);
}

bool MeleeZombie::TakeWaitingPlace() {
    const Ref<Transform> place = myZone->playerHitPositionController->GetWaitingAttackPos(this);
    if (!place) return false;
    reachWaitingTaret = true;
    GoTo(place, {this, &MeleeZombie::ActivateEnemyBehaviour});
    After(spawnPointSeconds, &MeleeZombie::LeaveSpawnPoint);
    return true;
}

// Distance is measured flat, so height does not count, and a zombie without a spawn point is clear
// at once. One that is only 0.6 m away looks again 0.25 s later.
void MeleeZombie::LeaveSpawnPoint() {
    const auto& point = mySpawningPointInfo;
    const bool isClear =
        !point || !point->spawningPoint ||
        Length(Flat(point->spawningPoint->Position() - GetTransform()->Position())) >= spawnPointClearance;
    if (isClear) return ReleaseSpawnPointPosition();
    AfterIfAlive(retrySeconds, &MeleeZombie::LeaveSpawnPoint);
}

bool MeleeZombie::TakeAttackSlot() {
    target = myZone->playerHitPositionController->GetPlayerAttackPos(this);
    if (!target) return false;
    GoTo(target, {this, &MeleeZombie::GetReadyForAttack});
    return true;
}

void MeleeZombie::GoTo(Ref<Transform> place, Callback<> onArrival) {
    Animation().PlayGait(myMovementType);
    // The position is read once, on setting off, so a place that moves afterwards is not followed.
    zombieBehaviour->MoveTowardsToUsingNavMash(place->Position(), std::move(onArrival));
}

void MeleeZombie::GetReadyForAttack() {
    TurnTo(target->Rotation(), turnSeconds).OnComplete(IfAlive(&MeleeZombie::ActivateAttack));
}

// A crawler plays no attack clip, so no clip event would report its strike or the end of it. It
// calls both handlers itself, which keeps the loop going.
void MeleeZombie::ActivateAttack() {
    if (!zombieBehaviour->isZombieOnCrawling) return zombieBehaviour->OnAttack();
    OnAttackHitOnPlayer();
    OnAttackComplete();
}

void MeleeZombie::OnAttackHitOnPlayer() {
    GameFlowManager::OnForceDamagePlayer(_attackDamage);
}

// The delay counts from the end of the clip, so two strikes lie a clip's length plus the delay
// apart.
void MeleeZombie::OnAttackComplete() {
    AfterIfAlive(_attackDelay, &MeleeZombie::ActivateAttack);
}

}  // namespace duskline
