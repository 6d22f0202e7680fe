/*
 * Runs the beast's fight as a chain of callbacks, in which the end of each walk, leap or timer
 * starts the next step. The end of the boss intro sets it going with a walk; then it fires, walks
 * again and leaps, and the landing event leads through a pause back to firing. The body beside it
 * does the moving and shooting, while this class keeps the order and the two durations taken from
 * the stats.
 */
#include "enemies/bosses/cybernatic_beast_boss_controller.h"

#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_flow_manager.h"
#include "enemies/bosses/cybernatic_beast_boss.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/wreckage.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"

namespace duskline {

REGISTER_COMPONENT(CybernaticBeastBossController);

void CybernaticBeastBossController::Describe(Fields& fields) {
    BaseBoss::Describe(fields);
    fields.Required("hitColliders", hitColliders);
    fields.Required("onDeadVFX", onDeadVFX);
}

void CybernaticBeastBossController::OnLoaded() {
    _cybernaticBeastBoss = Get<CybernaticBeastBoss>();
    if (!_cybernaticBeastBoss) ReportFault("the beast needs a CybernaticBeastBoss beside it");
}

void CybernaticBeastBossController::OnStart() {
    BaseBoss::OnStart();
    _cybernaticBeastBoss->OnJumpEndEvent.Subscribe(this, &CybernaticBeastBossController::OnJumpComplete);
    GameFlowManager::OnBossIntroSeqCompleteEvent.Subscribe(this, &CybernaticBeastBossController::OnBossIntroComplete);
}

void CybernaticBeastBossController::InIt(Ref<Zone> zone) {
    const CybernaticBeastBossBehaviour& stats = TakeStats().cybernaticBeastBossBehaviour;
    _attackOnTime = stats.attackOnTime;
    _idleTime = stats.idleTime;
    WeaponEntityGun& gun = *_cybernaticBeastBoss->currentWeaponEntity;
    gun.SetAccuracy(stats.FireAccuracy);
    gun.SetFireDelay(stats.fireDelay);
    gun.SetDamage(stats.Damage);
    BaseBoss::InIt(zone);
    _cybernaticBeastBoss->SetTarget(playerHitTargetTransform);
}

void CybernaticBeastBossController::OnBossIntroComplete() {
    _cybernaticBeastBoss->SetTarget(playerHitTargetTransform);
    StartMoving({this, &CybernaticBeastBossController::StartShooting});
}

void CybernaticBeastBossController::StartMoving(Callback<> onComplete) {
    _cybernaticBeastBoss->MoveToRandomPosition(std::move(onComplete));
}

void CybernaticBeastBossController::StartShooting() {
    // Stops the loop here once it is dead, so that a late walk or pause neither opens fire nor
    // sets the timer that would carry the loop on.
    if (isDead) return;
    _cybernaticBeastBoss->StartShooting();
    AfterRealTime(_attackOnTime, [this] { StopShooting(); });
}

void CybernaticBeastBossController::StopShooting() {
    _cybernaticBeastBoss->StopShooting();
    StartMoving({this, &CybernaticBeastBossController::JumpToAnotherPosition});
}

void CybernaticBeastBossController::JumpToAnotherPosition() {
    // On the ground the first test fails, so it goes up. On a perch, a draw of 0.7 brings it down
    // and one of 0.3 sends it to another perch.
    const bool comesDown = _cybernaticBeastBoss->isOnHighArea && Random::Value() > 0.5f;
    comesDown ? _cybernaticBeastBoss->JumpToGround() : _cybernaticBeastBoss->JumpToHighArea();
}

void CybernaticBeastBossController::OnJumpComplete() {
    // Relies on the body having updated isOnHighArea before it raises the event. Only a landing on
    // the ground is followed by a walk before the pause.
    if (_cybernaticBeastBoss->isOnHighArea) return Pause();
    StartMoving({this, &CybernaticBeastBossController::Pause});
}

void CybernaticBeastBossController::Pause() {
    AfterRealTime(_idleTime, [this] { StartShooting(); });
}

void CybernaticBeastBossController::OnDead(Vec3 dir) {
    BaseBoss::OnDead(dir);
    CancelDelayedCalls();
    _cybernaticBeastBoss->OnDeath();
    BlowUp(hitColliders, onDeadVFX);
}

}  // namespace duskline
