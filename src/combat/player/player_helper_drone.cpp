/*
 * Flies a drone in beside the player, lets it sway and shoot at the strongest enemy, and removes
 * it when its attack time is spent. InItHelperDrone sets the timer and the damage and starts the
 * first flight; arrival starts the attack, zone completion stops it, and reaching the next zone
 * flies the drone in again with the time left. Flight, sway and shots run as tweens, so StopAttack
 * kills them before a new flight or the departure.
 */
#include "combat/player/player_helper_drone.h"

#include "combat/player/player_entity.h"
#include "combat/projectiles/non_human_enemy_bullet_shooter.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/gear/gears_manager.h"
#include "enemies/enemy_core.h"

namespace duskline {
namespace {

// In metres.
constexpr float dropHeight = 5;
constexpr float leavingClimb = 10;

constexpr float retrySeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(PlayerHelperDrone);

void PlayerHelperDrone::Describe(Fields& fields) {
    fields.Required("bodyHolder", bodyHolder);
    fields.Required("hull", hull);
    fields.Required("gun", gun);
    fields.Required("fanTransforms", fanTransforms);
    fields.Required("attackDamage", attackDamage);
    fields.Optional("damageIncreasePerChapter", damageIncreasePerChapter);
    fields.Optional("bulletSpeed", bulletSpeed);
    fields.Optional("attackDelay", attackDelay);
    fields.Optional("droneActivateTime", droneActivateTime);
    fields.Optional("tiltingAngle", tiltingAngle);
    fields.Optional("sidewaysMovementPos", sidewaysMovementPos);
    fields.Optional("duration", duration);
}

void PlayerHelperDrone::OnStart() {
    GameFlowManager::OnEnemyDeathEvent.Subscribe(this,
                                                 [this](Ref<EnemyCore> enemy, Ref<Zone>) { OnEnemyDeath(enemy); });
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, [this] {
        // Once the time is spent the drone is climbing away. StopAttack would kill that move, and
        // with it the completion that destroys the drone.
        if (timer > 0) StopAttack();
    });
    GameFlowManager::OnPlayerReachZoneEvent.Subscribe(this, [this] {
        if (timer > 0) FlyIn();
    });
}

void PlayerHelperDrone::InItHelperDrone() {
    for (const Ref<Transform>& fan : fanTransforms)
        Tweens().Spin(fan, {0, 360, 0}, 0.2f).WithEase(Ease::Linear).LoopForever();
    timer = droneActivateTime;
    const GameManager& game = *GameManager::Instance;
    const int unlockLevel =
        game.gearsManager->gearUnlockData->GetGearUnlockInfoOfType(ResourceType::DroneConsumable).unlockLevelNo;
    attackDamage += damageIncreasePerChapter * static_cast<float>(game.levelProgressionManager->GetChapterNo()) -
                    std::ceil(static_cast<float>(unlockLevel) / levelsPerChapter);
    FlyIn();
}

void PlayerHelperDrone::OnUpdate() {
    if (!isStartAttacking) return;
    timer -= Time::Delta();
    // Leave clears isStartAttacking through StopAttack, so it is called once and not again at the
    // next update.
    if (timer <= 0) Leave();
}

void PlayerHelperDrone::FlyIn() {
    StopAttack();
    // The slot is read once, as the flight starts. The drone begins 5 metres above it, turned as
    // the player is, and sways along its own right axis from there.
    const Vec3 slot = PlayerEntity::instance->helperDronePos->Position();
    GetTransform()->SetPose(slot + axis::up * dropHeight, PlayerEntity::instance->GetTransform()->Rotation());
    Tweens().Move(this, slot, 1).WithEase(Ease::OutBack).OnComplete([this] {
        Sway(-sidewaysMovementPos, tiltingAngle);
        StartAttack();
    });
}

// The first swing starts from the middle; each later one crosses the whole width.
void PlayerHelperDrone::Sway(float metres, float roll) {
    // With the defaults one swing takes 15 * 0.1 = 1.5 seconds.
    const float seconds = droneActivateTime * duration;
    Tweens().RotateLocal(hull, Vec3(0, 0, roll), seconds);
    // Each swing starts the next with the opposite sign. With the default 0.2 the moves are -0.2,
    // +0.4 and -0.4, which puts the drone at -0.2, +0.2 and -0.2 from the slot.
    Tweens().Move(this, GetTransform()->Right() * metres, seconds).Relative().OnComplete([=, this] {
        Sway(std::copysign(2 * sidewaysMovementPos, -metres), -roll);
    });
}

void PlayerHelperDrone::StartAttack() {
    // Set before ChooseTarget, which gives up at once while it is false.
    isStartAttacking = true;
    ChooseTarget();
    attackSeq = Tweens().Every(attackDelay, [this] { Shoot(); });
}

void PlayerHelperDrone::ChooseTarget() {
    // An enemy's death can call this while a retry is waiting; without the cancel, two chains of
    // retries could run side by side.
    CancelDelayedCalls();
    // StopAttack does not cancel a waiting retry, so one that fires afterwards ends here.
    if (!isStartAttacking) return;
    currentTarget = FindStrongestEnemy();
    if (currentTarget) {
        Tweens().LookAt(bodyHolder, currentTarget.mark->Position(), 2);
    } else {
        After(retrySeconds, &PlayerHelperDrone::ChooseTarget);
    }
}

void PlayerHelperDrone::Shoot() {
    // With no target the shot is skipped, but the firing rhythm goes on.
    if (!currentTarget.mark) return;
    // The slower turn begun by ChooseTarget may still be running, and two tweens would pull the
    // body in different directions.
    KillTweens(bodyHolder);
    Tweens().LookAt(bodyHolder, currentTarget.mark->Position(), 0.5f);
    gun->OnShoot(currentTarget.mark, attackDamage, bulletSpeed);
}

void PlayerHelperDrone::OnEnemyDeath(Ref<EnemyCore> enemy) {
    // Other deaths leave the current aim alone.
    if (enemy->GetTransform() == currentTarget.body) ChooseTarget();
}

void PlayerHelperDrone::StopAttack() {
    isStartAttacking = false;
    attackSeq.Kill();
    // The fans are not in this list, so they keep spinning between attacks and while the drone
    // leaves.
    for (const Ref<Transform>& part : {GetTransform(), bodyHolder, hull}) KillTweens(part);
}

void PlayerHelperDrone::Leave() {
    // Has to come before the climb, as it kills moves on the same transform.
    StopAttack();
    Tweens().Move(this, axis::up * leavingClimb, 4).Relative().OnComplete([this] { DestroyObject(1); });
}

}  // namespace duskline
