#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace duskline {

class AvatarEntity;
class Zone;

/// In degrees: x is pitch, y yaw.
struct CameraRotationLimit {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

    void Describe(Fields& fields);
    /// Takes angles from 0 to 360 too.
    Vec3 Clamp(Vec3 euler) const;
};

/// Turns drags into the shoulder camera's rotation, and finds what lies under the crosshair.
class PlayerAimingSystem final : public Component {
public:
    /// The shooting, cover and run cameras look through it; its local rotation is the aim.
    Ref<Transform> shoulderCamTarget;
    Ref<Transform> idleCamTarget;
    CameraRotationLimit shootingCameraRotationLimit;
    bool CanAim = false;

    /// Once the gun is in hand.
    void Init();
    void Aim();

private:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    /// Of everything along the view, the hit nearest the middle of the screen.
    std::optional<CastHit> ClosestHit() const;
    void Announce(Ref<Transform> target);
    void TurnBody(Vec3 aimPoint);
    void ResetAimCamera();
    void OnPointerDown();
    void OnDrag(Vec2 delta);
    void OnPointerUp();
    void ChooseShoulder(Ref<Zone> zone);
    void OnZoneStart(Ref<Zone> zone);
    void OnZoneComplete();

    Ref<AvatarEntity> avatarEntity;
    Vec3 shoulderCamOffset;
    CameraRotationLimit runningCameraRotationLimit;
    CameraRotationLimit currentCamRotationLimit;
    LayerMask aimLayers;
    float aimRadius = 0.1f;
    /// Metres in front of the camera at which the cast starts.
    float raycastOffset = 0.4f;

    Vec3 shoulderTargetDesiredRotation;
    /// The enemy last announced as found.
    Ref<Transform> lastTarget;
    Tween zoneCompleteSeq;
    bool isPointerDown = false;
    bool shouldRotateBody = false;
    bool isInitialized = false;
};

}  // namespace duskline
