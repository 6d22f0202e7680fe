/*
 * Moves the avatar from one cover to the next and reports its progress to the level. A sector
 * start or a completed zone leads to MoveToZone, which resets the per-run flags and starts SetOff;
 * that pauses, vaults if needed and calls Run. During the run the avatar calls back OnDistance
 * with the metres left, and OnArrive at the end. A zone without cover may be entered at a walk,
 * and then WalkIn, not OnArrive, announces that the player has reached it.
 */
#include "combat/player/player_movement.h"

#include "combat/body/avatar_animation_controller.h"
#include "combat/body/avatar_entity.h"
#include "combat/camera/camera_controller.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_shoot.h"
#include "combat/player/player_shooting_system.h"
#include "core/game_flow_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector.h"
#include "core/zones/zone.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

// Metres from the cover.
constexpr float closeToZone = 6;
constexpr float closeToCover = 4;
/// The turn towards a walk-in zone starts this much before the walk does.
constexpr float walkInLead = 2;

constexpr float walkInDegreesPerSecond = 30;
constexpr float pauseSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(PlayerMovement);

void PlayerMovement::Describe(Fields& fields) {
    fields.Required("avatarEntity", avatarEntity);
}

void PlayerMovement::OnCreate() {
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, [this] { avatarEntity->StopAimingWeapon(0.2f); });
    GameFlowManager::OnSectorStartEvent.Subscribe(this, &PlayerMovement::OnSectorStart);
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &PlayerMovement::OnZoneComplete);
    avatarEntity->avatarAnimationController->OnFootstepEvent.Subscribe(this, [] { PlaySound(AudioID::Footstep); });
}

void PlayerMovement::OnSectorStart(Ref<Sector> sector) {
    currentSector = sector;
    // With no previous cover, the first run of a sector starts without a vault.
    previousCoverEntity = {};
    MoveToZone(sector->GetCurrentZone());
}

void PlayerMovement::OnZoneComplete() {
    // The end of a sector is announced after the next one has already set the player on their way.
    if (!currentSector->IsSectorComplete && currentSector->GetCurrentZone() == currentZone) return;
    avatarEntity->StopMovement();
    // Ends a pending LeaveAfterReload or SetOff, which would otherwise start a run of its own
    // after its pause.
    StopRoutines();
    if (currentSector->IsSectorComplete) return;
    // Set before the wait, so a repeated announcement while a reload finishes meets the check at
    // the top and leaves the routine running.
    currentZone = currentSector->GetCurrentZone();
    StartRoutine(LeaveAfterReload());
}

// The pause here and the one in SetOff add up, so at least 0.4 seconds pass before the run, more
// if a reload is still going.
Routine PlayerMovement::LeaveAfterReload() {
    co_await Seconds(pauseSeconds);
    while (Get<PlayerShootingSystem>()->IsReloading()) co_await NextFrame();
    MoveToZone(currentZone);
}

void PlayerMovement::MoveToZone(Ref<Zone> zone) {
    if (avatarEntity->isDead) return;
    currentZone = zone;
    currentCoverEntity = zone->PlayerCover;
    isInsideWalkingDistance = isCloseToZoneEventCalled = isSwitchedToCloseToCoverCam = false;
    avatarEntity->SetCoverEntity(currentCoverEntity);
    CameraController::Instance->EnableRunCamera();
    StartRoutine(SetOff());
}

Routine PlayerMovement::SetOff() {
    const Ref<CoverEntity> left = previousCoverEntity;
    const bool vaults = left && left->ShouldVaultOver && left->coverType == CoverType::Low;
    co_await Seconds(pauseSeconds);
    // The avatar may have died during the pause.
    if (avatarEntity->isDead) co_return;
    avatarEntity->StopAimingWeapon(0.2f);
    Tweens().RotateLocal(avatarEntity->bodyTransform, Quat(), 0.3f);
    if (vaults) {
        avatarEntity->VaultOverCover({this, &PlayerMovement::Run});
    } else {
        Run();
    }
}

void PlayerMovement::Run() {
    avatarEntity->MoveToPoint(currentCoverEntity->CoverPoint, MoveType::Run, {this, &PlayerMovement::OnArrive},
                              {this, &PlayerMovement::OnDistance});
}

void PlayerMovement::SwitchCover(Ref<CoverEntity> cover) {
    CameraController::Instance->EnableCrouchCamera();
    avatarEntity->MoveToPoint(cover->CoverPoint, MoveType::Crouch, {this, &PlayerMovement::OnArrive});
}

// OnDistance and OnArrive must get the same answer during a run, or the arrival could be announced
// twice or not at all.
bool PlayerMovement::ShouldWalkToZonePoint() const {
    return currentZone->IsZombieZone() && !currentZone->PlayerCover->ShouldTakeCover && currentZone->WalkDistance > 0;
}

void PlayerMovement::OnDistance(float metresLeft) {
    if (Time::Scale() == 0) return;
    // The flag is touched only under 6 metres, as && stops earlier: 6.5 leaves it clear, 5.9 fires
    // the event, 5.8 finds it set.
    if (metresLeft < closeToZone && !std::exchange(isCloseToZoneEventCalled, true)) {
        GameFlowManager::OnGetCloseToZone(currentZone);
    }
    if (ShouldWalkToZonePoint()) return WalkIn(metresLeft);
    if (metresLeft < closeToCover && !std::exchange(isSwitchedToCloseToCoverCam, true)) {
        CameraController::Instance->OnGetCloseToCover(currentCoverEntity->CoverPoint);
    }
}

// With a WalkDistance of 5, nothing happens at 7 metres; just below 7 the camera changes and the
// turn begins, and just below 5 the gun comes up and the walk starts.
void PlayerMovement::WalkIn(float metresLeft) {
    if (metresLeft >= currentZone->WalkDistance + walkInLead) return;
    if (!std::exchange(isSwitchedToCloseToCoverCam, true)) {
        // The agent stops steering the heading, so it does not work against the rotation set
        // below.
        avatarEntity->SetAgentAngularspeed(0);
        CameraController::Instance->EnableShootingCamera(1);
    }
    const Quat ahead = currentCoverEntity->CoverPoint->Rotation();
    GetTransform()->SetRotation(
        RotateTowards(GetTransform()->Rotation(), ahead, walkInDegreesPerSecond * Time::Delta()));
    if (metresLeft >= currentZone->WalkDistance || std::exchange(isInsideWalkingDistance, true)) return;
    avatarEntity->ResetAim();
    avatarEntity->StartAimingWeapon(0.2f);
    avatarEntity->SetAgentMoveSpeed(MoveType::Walk);
    GameFlowManager::OnPlayerReachZone();
}

void PlayerMovement::OnArrive() {
    // Stored before any return, since the next SetOff needs the cover being left, walk-in or not.
    previousCoverEntity = currentCoverEntity;
    if (ShouldWalkToZonePoint()) return;
    if (!avatarEntity->CanTakeCover()) {
        avatarEntity->StartAimingWeapon(0.3f);
        CameraController::Instance->EnableShootingCamera(0.5f);
        return GameFlowManager::OnPlayerReachZone();
    }
    PlaySound(AudioID::EnterCover);
    const Ref<UIShoot> uiShoot = UIManager::Instance->uIShoot;
    if (uiShoot->IsPointerOverShootButton() && currentCoverEntity->coverType == CoverType::Low &&
        !currentZone->isBossAvailable) {
        GameFlowManager::OnPlayerReachZone();
        return uiShoot->ForcePointerDown();
    }
    avatarEntity->StopAimingWeapon(0.1f);
    CameraController::Instance->EnableCoverCamera();
    // The zone counts as reached only when the avatar has finished ducking.
    avatarEntity->ToggleHideBehindCover(true, {this, [] { GameFlowManager::OnPlayerReachZone(); }});
}

}  // namespace duskline
