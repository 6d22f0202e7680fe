/*
 * Runs a loop of walking to a roaming point, turning to the player's cover, throwing a barrel and
 * moving on. One barrel is used again and again: its explosion event starts MakeReadyForNextThrow,
 * which puts it back into the hands after a delay. The walk and the barrel's return run side by
 * side and meet in ThrowBarrel, which waits until the barrel is ready. Death gives back the
 * roaming point and deals with a barrel caught in mid-throw.
 */
#include "enemies/zombies/zombie_thrower_enemy.h"

#include "combat/damage/destroy_type.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_target_indicator_manager.h"
#include "combat/player/player_entity.h"
#include "combat/projectiles/throwable_entity.h"
#include "core/zones/cover_entity.h"
#include "core/zones/zone.h"
#include "enemies/stats/enemy_behaviour.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_behaviour.h"
#include "engine/rig/rig.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float pointRetrySeconds = 0.25f;
constexpr float barrelRetrySeconds = 1;
constexpr float turnSeconds = 1;
constexpr float windUpSeconds = 0.3f;
constexpr float barrelReturnSeconds = 2;
constexpr Vec3 heldBarrelEuler{0, 0, 90};
/// A barrel that is shot over its thrower always kills it, by this margin.
constexpr float lethalMargin = 2;

}  // namespace

REGISTER_COMPONENT(ZombieThrowerEnemy);

void ZombieThrowerEnemy::Describe(Fields& fields) {
    BaseZombieEnemy::Describe(fields);
    fields.Required("throwableEntity", throwableEntity);
    fields.Required("barrelHolder", barrelHolder);
    fields.Required("rigBuilder", rigBuilder);
}

void ZombieThrowerEnemy::InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) {
    BaseZombieEnemy::InIt(std::move(spawningPointInfo));
    _idleTimeAfterThrow = SetUpStats().zombieThrowerEnemyBehaviour.idleTimeAfterThrow;
    throwableEntity->OnExplodeEvent.Subscribe(this, &ZombieThrowerEnemy::MakeReadyForNextThrow);
    // Damage is only ever raised here: with 100 health a barrel of 60 becomes 102, while one of
    // 120 keeps its value.
    if (throwableEntity->GetThrowableEntityDamage() < health)
        throwableEntity->SetThrowableEntityDamage(health + lethalMargin);
    // Puts the barrel in the hands and marks it ready before the first walk begins.
    PickUpBarrel();
    ActivateInitialBehaviour();
}

void ZombieThrowerEnemy::ActivateInitialBehaviour() {
    WhenPlayerIsClose([this] { ActivateEnemyBehaviour(); });
}

void ZombieThrowerEnemy::ActivateEnemyBehaviour() {
    const std::shared_ptr<RoamingPointInfo> next = myZone->GetFreeRoamingPointInfo();
    if (!next) {
        AfterIfAlive(pointRetrySeconds, &ZombieThrowerEnemy::ActivateEnemyBehaviour);
        return;
    }
    // The old point is let go only after a new one is found, so the thrower keeps its claim on the
    // place it stands on while it retries.
    FreeRoamingPoint();
    _currentRoamingPointInfo = next;
    Animation().PlayWalkAnimation();
    zombieBehaviour->MoveTowardsToUsingNavMash(next->roamingPoint->Position(),
                                               {this, &ZombieThrowerEnemy::GetReadyForAttack});
}

void ZombieThrowerEnemy::GetReadyForAttack() {
    const Vec3 toPlayer = Flat(myZone->PlayerCover->CoverPoint->Position() - GetTransform()->Position());
    TurnTo(LookRotation(toPlayer), turnSeconds).OnComplete([this] { ThrowBarrel(); });
}

void ZombieThrowerEnemy::ThrowBarrel() {
    // Takes the ready mark and clears it at once, so one barrel cannot be thrown twice. Without a
    // barrel it stays where it is and tries again each second.
    if (!std::exchange(_isThrowableWeaponReady, false)) {
        AfterIfAlive(barrelRetrySeconds, &ZombieThrowerEnemy::ThrowBarrel);
        return;
    }
    _isOnThrowingAction = true;
    Animation().PlayThrowAnimation();
    // Counted from the start of the wind-up, not from the release: an idle time of 2 s leaves 1.7
    // s after the barrel has left the hands.
    AfterIfAlive(_idleTimeAfterThrow, &ZombieThrowerEnemy::ActivateEnemyBehaviour);
    Tweens().DelayedCall(windUpSeconds, IfAlive(&ZombieThrowerEnemy::ReleaseBarrel)).Unscaled();
}

void ZombieThrowerEnemy::ReleaseBarrel() {
    // Comes before the throw, so the barrel no longer hangs from the hand and follows its own
    // path. It also clears the wind-up flag, so a later death does not set off a barrel in flight.
    LetGoOfBarrel();
    throwableEntity->Throw(PlayerEntity::instance->GetTransform(), false);
    BarrelUITarget = UIManager::Instance->uITargetIndicatorManager->ShowIndicator(throwableEntity->GetTransform(), true,
                                                                                  UIIndicatorType::Granade);
}

void ZombieThrowerEnemy::LetGoOfBarrel() {
    _isOnThrowingAction = false;
    rigBuilder->SetEnabled(false);
    throwableEntity->GetTransform()->SetParent(myZone->enemiesHolder);
}

void ZombieThrowerEnemy::MakeReadyForNextThrow() {
    // Already false after a throw, but a barrel can also blow up while it is held, and then it
    // must not be thrown until it is back.
    _isThrowableWeaponReady = false;
    HideBarrelMarker();
    Tweens().DelayedCall(barrelReturnSeconds, IfAlive(&ZombieThrowerEnemy::PickUpBarrel)).Unscaled();
}

void ZombieThrowerEnemy::PickUpBarrel() {
    throwableEntity->ResetThrowableObject();
    const Ref<Transform> barrel = throwableEntity->GetTransform();
    barrel->SetParent(barrelHolder);
    barrel->SetLocalPosition({});
    barrel->SetLocalEuler(heldBarrelEuler);
    _isThrowableWeaponReady = true;
    rigBuilder->SetEnabled(true);
}

void ZombieThrowerEnemy::OnDeadExtraEvent() {
    HideBarrelMarker();
    FreeRoamingPoint();
    rigBuilder->SetEnabled(false);
    PlaySound(AudioID::BruteZombieDeath);
    // Only a barrel in the wind-up is dropped and set off here. The delayed release no longer runs
    // for a dead thrower, so this takes its place.
    if (!_isOnThrowingAction) return;
    LetGoOfBarrel();
    throwableEntity->OnExplosion(DestroyType::Other);
}

void ZombieThrowerEnemy::HideBarrelMarker() {
    // OnDestroy also comes through here, when the UI manager may already be gone.
    if (BarrelUITarget && UIManager::Instance)
        UIManager::Instance->uITargetIndicatorManager->HideIndicator(BarrelUITarget);
    BarrelUITarget = {};
}

void ZombieThrowerEnemy::FreeRoamingPoint() {
    // Clearing the pointer along with the flag means a second call cannot free a point that
    // someone else has taken since.
    if (_currentRoamingPointInfo) std::exchange(_currentRoamingPointInfo, nullptr)->inUse = false;
}

}  // namespace duskline
