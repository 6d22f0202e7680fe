/*
 * Turns drags into a camera rotation, and a sphere cast along the camera's view into an aim point
 * and a target. Drags build up in shoulderTargetDesiredRotation, which Aim writes to
 * shoulderCamTarget on each update while the pointer is down and CanAim is set. Zone events swap
 * the rotation limits and tween that same transform back to rest. Until Init has run, OnUpdate
 * does nothing and no event is subscribed.
 */
#include "combat/player/player_aiming_system.h"

#include "combat/body/avatar_entity.h"
#include "combat/camera/camera_controller.h"
#include "combat/hud/input_manager.h"
#include "core/game_constant.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"

namespace duskline {
namespace {

// In metres.
constexpr float Max_Length = 200;
constexpr float restingAimDistance = 10;

/// Per second: how quickly the body turns to the aim.
constexpr float bodyTurnRate = 15;
const Vec3 restingAim{-3.225f, 2, 0};

Vec3 AheadOfCamera(float metres) {
    const Ref<Transform> camera = CameraController::Instance->CameraTransform();
    return camera->Position() + camera->Forward() * metres;
}

}  // namespace

REGISTER_COMPONENT(PlayerAimingSystem);

void CameraRotationLimit::Describe(Fields& fields) {
    fields.Required("minX", minX);
    fields.Required("maxX", maxX);
    fields.Required("minY", minY);
    fields.Required("maxY", maxY);
    // Clamp relies on this, because std::clamp is undefined when the lower bound is above the
    // upper. Equal bounds are allowed and lock that axis.
    fields.Expect(minX <= maxX && minY <= maxY, "minX", "a minimum is above its maximum");
}

Vec3 CameraRotationLimit::Clamp(Vec3 euler) const {
    // DeltaAngle makes the angle signed before it is clamped. With limits of -20 and 20, a pitch
    // of 350 becomes -10 and is kept, where the raw 350 would be cut to 20. Roll passes through
    // unchanged.
    return {std::clamp(DeltaAngle(0, euler.x), minX, maxX), std::clamp(DeltaAngle(0, euler.y), minY, maxY), euler.z};
}

void PlayerAimingSystem::Describe(Fields& fields) {
    fields.Required("avatarEntity", avatarEntity);
    fields.Required("shoulderCamTarget", shoulderCamTarget);
    fields.Required("idleCamTarget", idleCamTarget);
    fields.Required("shoulderCamOffset", shoulderCamOffset);
    fields.Required("shootingCameraRotationLimit", shootingCameraRotationLimit);
    fields.Required("runningCameraRotationLimit", runningCameraRotationLimit);
    fields.Required("aimLayers", aimLayers);
    fields.Optional("aimRadius", aimRadius);
    fields.Optional("raycastOffset", raycastOffset);
}

void PlayerAimingSystem::Init() {
    CameraController::Instance->SetShootingShoulderOffset(shoulderCamOffset);
    GameFlowManager::OnGetCloseToZoneEvent.Subscribe(this, &PlayerAimingSystem::ChooseShoulder);
    GameFlowManager::OnZoneStartEvent.Subscribe(this, &PlayerAimingSystem::OnZoneStart);
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &PlayerAimingSystem::OnZoneComplete);
    // Forgets the target without announcing a loss, so the next Aim announces the same enemy as
    // found again.
    GameFlowManager::OnReloadStartEvent.Subscribe(this, [this] { lastTarget = {}; });
    // OnZoneStart does not enable aiming in a boss zone; the end of the intro does it here.
    GameFlowManager::OnBossIntroSeqCompleteEvent.Subscribe(this, [this] { CanAim = shouldRotateBody = true; });
    InputManager& input = *GameManager::Instance->inputManager;
    input.OnPointerDownEvent.Subscribe(this, &PlayerAimingSystem::OnPointerDown);
    input.OnPointerUpEvent.Subscribe(this, &PlayerAimingSystem::OnPointerUp);
    input.OnDragEvent.Subscribe(this, &PlayerAimingSystem::OnDrag);
    ResetAimCamera();
    Tweens().Spin(idleCamTarget, {0, -80, 0}, 2).WithEase(Ease::InOutQuad);
    currentCamRotationLimit = runningCameraRotationLimit;
    isInitialized = true;
}

void PlayerAimingSystem::OnUpdate() {
    if (!isInitialized) return;
    if (isPointerDown && CanAim) return Aim();
    // Without a pointer held, or with aiming off, body and weapon look straight ahead. The
    // shoulder target is not written here, so a reset tween moves it undisturbed.
    avatarEntity->SetBodyAimTargetPosition(AheadOfCamera(restingAimDistance));
    avatarEntity->SetWeaponAimTargetPosition(AheadOfCamera(restingAimDistance));
}

void PlayerAimingSystem::Aim() {
    const std::optional<CastHit> hit = ClosestHit();
    // With nothing hit, the aim point lies at the far end of the cast's length. A hit on scenery
    // still gives the aim point, but counts as no target below.
    const Vec3 aimPoint = hit ? hit->point : AheadOfCamera(Max_Length);
    const bool isEnemy = hit && hit->collider->GetObject()->Tag() == GameManager::Instance->gameConstant->EnemyTag;
    Announce(isEnemy ? hit->collider->GetTransform() : nullptr);
    // Behind cover or during a reload the body and weapon hold still, while targets are still
    // announced and the camera still turns.
    if (!avatarEntity->isHiddenBehindCover && !avatarEntity->isReloading()) {
        if (shouldRotateBody) TurnBody(aimPoint);
        avatarEntity->SetWeaponAimTargetPosition(aimPoint);
        avatarEntity->SetBodyAimTargetPosition(AheadOfCamera(restingAimDistance));
    }
    // Clamped again because the stored rotation may come straight from the transform, or from a
    // time when other limits applied.
    shoulderCamTarget->SetLocalEuler(currentCamRotationLimit.Clamp(shoulderTargetDesiredRotation));
}

std::optional<CastHit> PlayerAimingSystem::ClosestHit() const {
    const Camera& camera = *CameraController::Instance->MainCamera;
    const Ray view{AheadOfCamera(raycastOffset), camera.GetTransform()->Forward()};
    const Vec3 middle(Screen::Size() / 2.0f, camera.nearDistance);
    // Pixels and metres are mixed here; as on a screen of this height, so that aiming feels the same in any window.
    const Vec3 weights(Vec2(960 / Screen::Height()), 1);
    std::optional<CastHit> closest;
    float smallestGap = 0;
    for (const CastHit& hit : Physics::CastSphere(view, aimRadius, Max_Length, aimLayers)) {
        // The gap combines the distance from the screen's middle with the depth beyond the near
        // plane. On a screen 480 high a pixel weighs 2, so a hit 10 pixels off and 10 metres deep
        // scores about 22.4 and beats one 5 pixels off and 25 metres deep, at about 26.9.
        const float gap = Length((camera.WorldToScreen(hit.point) - middle) * weights);
        // Skips the player's own collider. The first other hit is taken whatever its gap, so the
        // starting value of smallestGap is not compared; on a tie the later hit wins.
        if (hit.collider->GetTransform() == GetTransform() || (closest && gap > smallestGap)) continue;
        closest = hit;
        smallestGap = gap;
    }
    return closest;
}

// Raises found only when the target changes, and lost only when a target gives way to none. Going
// straight from one enemy to another raises found for the second and no loss for the first.
void PlayerAimingSystem::Announce(Ref<Transform> target) {
    const bool hadTarget = Lifetime(lastTarget).IsSet();
    const Ref<Transform> previous = std::exchange(lastTarget, target);
    if (target && target != previous) GameFlowManager::OnTargetFound(target);
    if (!target && hadTarget) GameFlowManager::OnTargetLost(previous);
}

void PlayerAimingSystem::TurnBody(Vec3 aimPoint) {
    const Ref<Transform> body = avatarEntity->bodyTransform;
    const Vec3 direction = Normalized(Flat(aimPoint - body->Position()));
    // The direction is zero when the aim point is straight above or below the body, and gives no
    // heading to turn to. Otherwise each update covers a share of the remaining turn: at 60
    // updates a second, 15 / 60 is a quarter.
    if (direction != Vec3())
        body->SetRotation(Slerp(body->Rotation(), LookRotation(direction), Time::Delta() * bodyTurnRate));
}

void PlayerAimingSystem::ResetAimCamera() {
    // The tweened rotation is copied back at each step. Otherwise Aim would write the old desired
    // rotation over the tween, and the view would jump back.
    Tweens().RotateLocal(shoulderCamTarget, restingAim, 0.2f).OnUpdate([this] {
        shoulderTargetDesiredRotation = shoulderCamTarget->LocalEuler();
    });
}

void PlayerAimingSystem::OnPointerDown() {
    lastTarget = {};
    isPointerDown = true;
    // Starts the drag from where the camera target is now, so that pressing does not move the
    // view.
    shoulderTargetDesiredRotation = shoulderCamTarget->LocalEuler();
}

void PlayerAimingSystem::OnDrag(Vec2 delta) {
    if (!CanAim) return;
    // Sideways drag goes to yaw and vertical drag, negated, to pitch: a delta of (3, 2) adds 3 to
    // yaw and takes 2 from pitch. Clamping here keeps overshoot from piling up, which would have
    // to be dragged back before the view moved again.
    shoulderTargetDesiredRotation =
        currentCamRotationLimit.Clamp(shoulderTargetDesiredRotation + Vec3(-delta.y, delta.x, 0));
}

void PlayerAimingSystem::OnPointerUp() {
    isPointerDown = false;
    GameFlowManager::OnTargetLost(lastTarget);
}

// The camera looks over the shoulder that leans out, or a high cover would fill the picture.
void PlayerAimingSystem::ChooseShoulder(Ref<Zone> zone) {
    const CoverEntity& cover = *zone->PlayerCover;
    const bool leansLeft = cover.coverType == CoverType::High && cover.shoulderType == ShoulderType::Left;
    // Computed from the configured offset each time, so two left-leaning covers in a row do not
    // flip it back.
    CameraController::Instance->SetShootingShoulderOffset(shoulderCamOffset * Vec3(leansLeft ? -1 : 1, 1, 1));
}

void PlayerAimingSystem::OnZoneStart(Ref<Zone> zone) {
    if (!zone->isBossAvailable) CanAim = shouldRotateBody = true;
    // A call still waiting from the last zone would bring the running limits back in the middle of
    // this fight.
    zoneCompleteSeq.Kill();
    ResetAimCamera();
    currentCamRotationLimit = shootingCameraRotationLimit;
}

void PlayerAimingSystem::OnZoneComplete() {
    shouldRotateBody = false;
    zoneCompleteSeq.Kill();
    // The last kill is watched from where it was made; only then do the narrower limits apply.
    zoneCompleteSeq = Tweens().DelayedCall(0.5f, [this] {
        // Once the sector is complete, the shooting limits and the last aim are kept.
        if (SectorManager::Instance->GetCurrentSector()->IsSectorComplete) return;
        currentCamRotationLimit = runningCameraRotationLimit;
        ResetAimCamera();
    });
}

}  // namespace duskline
