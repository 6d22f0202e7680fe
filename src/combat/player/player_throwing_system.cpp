/*
 * Carries a grenade from the use of the consumable to its release at the strongest enemy. Throw
 * holds fire and aiming and starts the avatar's throw, which calls Release to let the grenade go;
 * Resume then gives control back once the camera has turned. A completed zone can cut this short
 * at any stage. The isThrowing flag ties the steps together, so late callbacks find it cleared and
 * change nothing.
 */
#include "combat/player/player_throwing_system.h"

#include "combat/body/avatar_entity.h"
#include "combat/camera/camera_controller.h"
#include "combat/hud/input_manager.h"
#include "combat/player/player_aiming_system.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_shooting_system.h"
#include "combat/player/strongest_enemy.h"
#include "combat/projectiles/throwable_entity.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "economy/consumables/consumable_manager.h"

namespace duskline {
namespace {

constexpr int grenadeSpeed = 10;
constexpr float spentGrenadeSeconds = 3;

}  // namespace

REGISTER_COMPONENT(PlayerThrowingSystem);

void PlayerThrowingSystem::Describe(Fields& fields) {
    fields.Required("PlayerEntity", playerEntity);
    fields.Required("grenadeTemplate", grenadeTemplate);
    fields.Required("aimCameraTransfrom", aimCameraTransfrom);
    fields.Required("rightHandTransform", rightHandTransform);
    fields.Required("landingMark", landingMark);
}

void PlayerThrowingSystem::OnStart() {
    GameManager::Instance->consumableManager->OnUseConsumableEvent.Subscribe(this,
                                                                             &PlayerThrowingSystem::OnUseConsumable);
    // The run to the next zone takes the body over, and the release may never come.
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &PlayerThrowingSystem::OnZoneComplete);
}

// The enemy search comes last, so it is skipped when a cheaper test has already failed.
bool PlayerThrowingSystem::CanThrow() const {
    const PlayerShootingSystem& shooting = *playerEntity->playerShootingSystem;
    return !isThrowing && shooting.CanShoot() && !shooting.IsReloading() && FindStrongestEnemy();
}

void PlayerThrowingSystem::OnUseConsumable(ResourceType type) {
    if (type != ResourceType::GrenadeConsumable) return;
    CanThrow() ? Throw() : Log::Info("No target found");
}

void PlayerThrowingSystem::Throw() {
    // CanThrow has just found an enemy, so the result is used without a test for an empty target.
    target = FindStrongestEnemy().body;
    landingMark->SetPose(target->Position(), target->Rotation());
    isThrowing = true;
    // Ends a held press before fire is held; Resume presses again if the pointer is still down.
    GameManager::Instance->inputManager->ForcePointerUp();
    playerEntity->playerShootingSystem->HoldFire();
    playerEntity->playerAimingSystem->CanAim = false;

    const auto grenade = throwableEntity = Instantiate<ThrowableEntity>(grenadeTemplate, rightHandTransform);
    // The local is captured rather than the member, which the next throw replaces.
    grenade->OnExplodeEvent.Subscribe(grenade, [grenade] { grenade->DestroyObject(spentGrenadeSeconds); });
    grenade->SetSpeed(grenadeSpeed);
    grenade->ToggleCollider(false);

    Tweens().LookAt(aimCameraTransfrom, target->Position() + axis::up, 0.3f, true);
    playerEntity->avatarEntity->ThrowThrowableObject({this, &PlayerThrowingSystem::Release}, target);
    CameraController::Instance->EnableShootingCamera();
}

void PlayerThrowingSystem::Release() {
    // A zone completed during the wind-up has already ended the throw.
    if (!isThrowing) return;
    if (playerEntity->IsHiddenBehindCover()) CameraController::Instance->EnableCoverCamera(2);
    // Takes the grenade off the hand, whose motion it would otherwise keep following.
    throwableEntity->GetTransform()->SetParent(SectorManager::Instance->GetCurrentSector()->enemyComponentHolder);
    throwableEntity->Throw(target ? target : landingMark, true);
    // Fire stays held until the camera has turned back, 0.2 seconds later.
    TurnCameraBack().OnComplete([this] { Resume(); });
}

Tween PlayerThrowingSystem::TurnCameraBack() {
    // The turn towards the target lasts 0.3 seconds and, if still running, would pull against this
    // one.
    KillTweens(aimCameraTransfrom);
    return Tweens().RotateLocal(aimCameraTransfrom, Quat(), 0.2f);
}

void PlayerThrowingSystem::OnZoneComplete() {
    if (isThrowing) TurnCameraBack();
    Resume();
}

void PlayerThrowingSystem::Resume() {
    // The flag is cleared even for a dead player, who gets neither fire nor aim back.
    if (!std::exchange(isThrowing, false) || playerEntity->isDead) return;
    playerEntity->playerShootingSystem->ReleaseFire();
    playerEntity->playerAimingSystem->CanAim = true;
    InputManager& input = *GameManager::Instance->inputManager;
    // Comes after ReleaseFire, because CanShoot is false while fire is held.
    if (input.isPointerDown) input.ForcePointerDown();
}

}  // namespace duskline
