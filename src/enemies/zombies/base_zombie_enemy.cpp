/*
 * Carries a zombie from its placing through its hits to its death and removal. A shot comes in
 * through OnDamage, which lets TakeHit lower the health, update the bar and pass the damage to the
 * limbs; an explosion takes a shorter way of its own. Both end in OnDead, which drops the body,
 * starts the sinking and tells the rest of the game. Subclasses change the damage rule through
 * DamageCalculation and add to the death through OnDeadExtraEvent. SetUpStats has to run before
 * the hits, since health and limb shares come from it.
 */
#include "enemies/zombies/base_zombie_enemy.h"

#include "combat/body/rag_doll_controller.h"
#include "combat/damage/damage_type.h"
#include "combat/damage/shootable.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/zones/zone.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/enemy_manager.h"
#include "enemies/feedback/progression_bar_2d.h"
#include "enemies/stats/enemy_behaviour.h"
#include "enemies/zombies/body_limb_behaviour.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_behaviour.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

// Needs only to exceed the head's share of the health, so that one call takes the head off.
constexpr float beheadingDamage = 10000;
constexpr float sinkDelay = 3;
constexpr float sinkSeconds = 4;
constexpr float sinkDepth = 1;

}  // namespace

void BaseZombieEnemy::Describe(Fields& fields) {
    EnemyCore::Describe(fields);
    fields.Optional("hitParticle", hitParticle);
    fields.Optional("isHeadShotAvailable", isHeadShotAvailable);
    fields.Optional("isRagDollAvailable", isRagDollAvailable);
    fields.Optional("isPlacedInWorld", isPlacedInWorld);
    fields.Optional("placedInWorldMovementType", placedInWorldMovementType);
}

// Limbs and rag doll may be missing and are tested for null where they are used; a missing
// ZombieBehaviour is reported as a fault.
void BaseZombieEnemy::OnLoaded() {
    zombieBehaviour = Get<ZombieBehaviour>();
    bodyLimbBehaviour = Get<BodyLimbBehaviour>();
    ragDollController = Get<RagDollController>();
    for (const Ref<Shootable>& hitBox : GetAllInChildren<Shootable>(Search::IncludeInactive))
        hitCollider.push_back(hitBox->Get<Collider>());
    if (!zombieBehaviour) ReportFault("a zombie needs a ZombieBehaviour beside it");
}

void BaseZombieEnemy::InIt(std::shared_ptr<SpawningPointInfo>) {
    FacePlayerCover();
    ShowLevelNumber();
    ChangeHealthBarState(false);
    // OnExplosionHit ignores a zombie that is not Active, so this is what opens it to explosions.
    enemyState = EnemyState::Active;
}

void BaseZombieEnemy::InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo, MovementType) {
    // The class name in the call keeps it from going to a subclass's override of the shorter form.
    // The movement type is not used at this level.
    BaseZombieEnemy::InIt(std::move(spawningPointInfo));
}

// Sets neither the state nor the facing; explosions go on being ignored until the zombie is
// Active.
void BaseZombieEnemy::InIt(EnemySpawningType) {
    ShowLevelNumber();
}

void BaseZombieEnemy::ShowLevelNumber() {
    healthBar->SetLevelNoText(GameManager::Instance->gameModeManager->GetEnemyLevelNumber(enemyType));
}

EnemyBehaviour& BaseZombieEnemy::SetUpStats() {
    // Comes before the limbs are set up, because they divide the health that the record brings.
    TakeStats(enemyManager->FindEnemyBehaviour(enemyType));
    if (bodyLimbBehaviour) bodyLimbBehaviour->InIt(health);
    return *enemyBehaviour;
}

ZombieAnimationController& BaseZombieEnemy::Animation() const {
    return *zombieBehaviour->zombieAnimationController;
}

// Death ends the waiting, and `call` is then dropped without having run. The random pause keeps
// zombies that wait together from all asking at the same moment.
void BaseZombieEnemy::WhenPlayerIsClose(std::function<void()> call) {
    if (isDead) return;
    if (myZone->IsPlayerCloseToZone()) return call();
    After(Random::Float(0.25f, 0.5f), [this, call = std::move(call)] { WhenPlayerIsClose(call); });
}

Tween BaseZombieEnemy::TurnTo(Quat rotation, float seconds) {
    zombieBehaviour->HoldGround();
    // An older tween on this transform would otherwise go on working against the turn.
    KillTweens(GetTransform());
    return Tweens().Rotate(this, rotation, seconds).WithEase(Ease::InOutQuad);
}

// The hit reaction plays for a killing hit too, before the death. The head shot is announced only
// if that hit killed.
void BaseZombieEnemy::OnDamage(float damage, DamageType damageType, Vec3, Vec3 hitPoint) {
    if (!CanBeHurt()) return;
    TakeHit(damage, damageType, hitPoint);
    Animation().PlayHitReactionAnimation();
    if (health > 0) return;
    if (damageType == DamageType::Head) AnnounceHeadShot(zombieBehaviour->headBoneTransform->Position());
    OnDead(hitPoint);
}

void BaseZombieEnemy::TakeHit(float damage, DamageType damageType, Vec3 hitPoint) {
    // First, because the health bar and DamageLimbs read the health and headHealth that it
    // changes.
    DamageCalculation(damage, damageType);
    ChangeHealthBarState(true);
    UpdateHealthBar();
    PlaySound(AudioID::BodyHit);
    GameManager::Instance->vibrationManager->PlayHapticLight();
    if (bodyLimbBehaviour) DamageLimbs(damage, damageType);
    if (hitParticle && damageType != DamageType::WeakPoint) {
        hitParticle->GetTransform()->SetPosition(hitPoint);
        hitParticle->Play();
    }
}

// A head hit does nothing to the limbs until headHealth is used up, and then the head comes off at
// once. Hits elsewhere wear down their limb by the real damage.
void BaseZombieEnemy::DamageLimbs(float damage, DamageType damageType) {
    if (damageType != DamageType::Head) {
        bodyLimbBehaviour->OnTakingDamage(damageType, damage);
    } else if (headHealth <= 0) {
        bodyLimbBehaviour->OnTakingDamage(DamageType::Head, beheadingDamage);
    }
}

void BaseZombieEnemy::DamageCalculation(float damage, DamageType damageType) {
    // With a headHealth of 2, the first head hit leaves 1 and costs only its damage; the second
    // leaves 0, and TakeMultipliedDamage then kills.
    if (isHeadShotAvailable && damageType == DamageType::Head) --headHealth;
    TakeMultipliedDamage(damage, 1);
}

void BaseZombieEnemy::TakeMultipliedDamage(float damage, float factor) {
    // The damage still comes off after this, so health can end below zero; callers have to test
    // for zero or less. For a damage of 30 and a factor of 2 the loss is 60, or 30 where head
    // shots are not available.
    if (isHeadShotAvailable && headHealth <= 0) health = 0;
    health -= isHeadShotAvailable ? damage * factor : damage;
}

float BaseZombieEnemy::HeadFactor(DamageType damageType) {
    return damageType == DamageType::Head ? EnemyManager::HeadDamageMultiplierForZombie : 1;
}

// Takes the damage straight off the health, without head count or factor, and plays no hit
// reaction.
void BaseZombieEnemy::OnExplosionHit(float damage, Vec3 dir, DestroyType) {
    if (isDead || enemyState != EnemyState::Active) return;
    health -= damage;
    ChangeHealthBarState(true);
    UpdateHealthBar();
    if (health <= 0) {
        if (bodyLimbBehaviour) bodyLimbBehaviour->DetachAllLimbs();
        // Set before OnDead, so that code run by the death can already tell the cause.
        isDeadFromExplosion = true;
        OnDead(dir);
    }
    AnnounceExplosionHit(damage);
}

void BaseZombieEnemy::OnDead(Vec3 hitPoint) {
    EnemyCore::OnDead(hitPoint);
    // Everything below happens once, even if a second killing hit arrives.
    if (std::exchange(isDead, true)) return;
    // Must come before Sink, whose tween runs on the same transform: killed with the others, it
    // would never complete and the body would never be destroyed.
    KillTweens(GetTransform());
    Fall(hitPoint);
    Sink();
    ReleaseSpawnPointPosition();
    OnDeadExtraEvent();
    PlaySound(AudioID::ZombieDeath);
    InGameAchievementTracker::Count(&InGameAchivements::ZombieKillCount);
    AnnounceDeath();
    if (IsSummoned()) GameFlowManager::ReduceSummonerBossHealthOnZombieDead();
    // The body stays for about seven seconds, and its hit boxes should not catch shots meant for
    // the living.
    for (const Ref<Collider>& collider : hitCollider) collider->SetEnabled(false);
}

void BaseZombieEnemy::Fall(Vec3 hitPoint) {
    // All three must hold: the zombie allows it, it has a rag doll, and the device can run it.
    // Otherwise ZombieBehaviour is told that the body does not go limp.
    const bool goesLimp = isRagDollAvailable && ragDollController && canUseRagdollForDevice;
    zombieBehaviour->OnDead(!goesLimp);
    if (goesLimp) GoLimp(*ragDollController, hitPoint);
}

void BaseZombieEnemy::Sink() {
    // Runs when the sinking starts, not at death, so a limp body has the delay to settle. Then
    // physics lets go of it and its colliders are off, and the ground cannot hold it up.
    const auto stiffen = [this] {
        if (!ragDollController) return;
        ragDollController->ChangeRigidbodyKinematicState(true);
        ragDollController->ChangeRagDollColliderState(false);
    };
    // Relative to where the body lies: from a height of 0.5 it goes down to -0.5.
    Tweens().MoveAxis(this, 1, -sinkDepth, sinkSeconds).Relative().Delay(sinkDelay).OnStart(stiffen).OnComplete([this] {
        DestroyObject();
    });
}

bool BaseZombieEnemy::IsSummoned() const {
    return myZone->boss && myZone->boss->bossType == BossType::Summoner;
}

}  // namespace duskline
