#pragma once

#include "engine/engine.h"

namespace duskline {

class Camera;
class CameraDirector;
class VirtualCamera;

/// The level's camera rig: one virtual camera for each situation, and the slow motion, pause, shake and zoom.
/// Durations are in seconds.
class CameraController final : public Component {
public:
    enum class VCamType { Idle, Cover, Shooting, Run, GameOver, GetCloseToCover, Crouch };

    static inline Ref<CameraController> Instance;
    Ref<Camera> MainCamera;

    Ref<Transform> CameraTransform() const;
    void Init(Ref<Transform> playerTransfrom, Ref<Transform> aimTarget, Ref<Transform> idleTarget,
              Ref<Transform> runTarget);
    Ref<VirtualCamera> GetVirtualCameraOfType(VCamType type) const { return VCamList.at(type); }
    void ToggleVirtualCamera(VCamType type);
    /// The length of the next blends.
    void SetCameraSpeed(float time);

    // A duration of 0 stands for the usual blend to that camera.
    void EnableIdleCamera() { BlendTo(VCamType::Idle, 0, defaultBlendTime); }
    void EnableShootingCamera(float duration = 0) { BlendTo(VCamType::Shooting, duration, shootingBlendTime); }
    void EnableCrouchCamera(float duration = 0) { BlendTo(VCamType::Crouch, duration, shootingBlendTime); }
    void EnableRunCamera() { BlendTo(VCamType::Run, 0, coverChangeBlendTime); }
    void EnableCoverCamera(float duration = 0) { BlendTo(VCamType::Cover, duration, coverChangeBlendTime); }
    void OnGetCloseToCover(Ref<Transform> target);

    // These run on real time.
    void SlowMo(float targetValue, float duration, float delay = 0, Callback<> OnComplete = {});
    void SlowMoForTime(float targetValue, float duration, float resetAfter);
    void ResetSlowMo(float duration, float delay = 0);
    /// A slow motion that it interrupts goes on afterwards.
    void PauseTime(bool state);

    /// Starts at the intensity and dies away.
    void ShakeCamera(float intensity, float duration, float frequency);
    void StopCameraShake() { shakeTween.Complete(); }
    void ShootZoomIn();
    void ShootZoomOut() { ZoomTo(shootingVCamFOV); }
    /// Rushes in, holds, calls back, and draws out again.
    void KillZoomEffect(VCamType camType, float resetDelay, Callback<> OnReset);
    void SetShootingShoulderOffset(Vec3 offset);
    void SwitchToOnlyUILayer();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override { Time::SetScale(1); }
    void BlendTo(VCamType type, float duration, float usualDuration);
    void SetTarget(VCamType type, Ref<Transform> target);
    void OnSettingsShown(bool shown);
    void ZoomTo(float fieldOfView);

    Ref<CameraDirector> director;
    std::map<VCamType, Ref<VirtualCamera>> VCamList;
    float defaultBlendTime = 1;
    float closeToCoverBlendTime = 0.8f;
    float shootingBlendTime = 0.2f;
    float coverChangeBlendTime = 0.6f;
    LayerMask UILayer;
    float shootingVCamFOV = 60;
    Tween timeScaleTween;
    Tween shakeTween;
    Tween shootZoomTween;
};

}  // namespace duskline
