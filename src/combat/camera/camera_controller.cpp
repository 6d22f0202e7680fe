/*
 * Runs the level's view by keeping one virtual camera active and letting the director blend to it.
 * The Enable calls end in BlendTo, which sets the blend length and then switches cameras. The
 * tweens for time scale, shake and shooting zoom are kept, so that a newer effect can replace or
 * finish the older one. Init has to follow creation, since it hands the cameras their targets and
 * listens for level failure and the settings menu.
 */
#include "combat/camera/camera_controller.h"

#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/settings/setting_manager.h"
#include "core/settings/settings_panel.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

// Degrees by which the view narrows.
constexpr float fireZoom = 12;
constexpr float killZoom = 50;

constexpr float gameOverBlendSeconds = 3;

}  // namespace

REGISTER_COMPONENT(CameraController);

void CameraController::Describe(Fields& fields) {
    fields.Required("MainCamera", MainCamera);
    fields.Required("director", director);
    fields.Required("VCamList", VCamList);
    fields.Expect(VCamList.size() == EnumValues<VCamType>().size(), "VCamList", "expected a camera of each type");
    // The count is checked before this lookup because operator[] adds an empty entry for a missing
    // type, which would raise the size.
    const Ref<VirtualCamera> shooting = VCamList[VCamType::Shooting];
    // A view of 60 narrows to 10 at a kill; one of 50 would reach 0 and show nothing.
    fields.Expect(shooting && shooting->fieldOfView > killZoom, "VCamList",
                  "the kill zoom needs a wider shooting camera");
    fields.Optional("defaultBlendTime", defaultBlendTime);
    fields.Optional("closeToCoverBlendTime", closeToCoverBlendTime);
    fields.Optional("shootingBlendTime", shootingBlendTime);
    fields.Optional("coverChangeBlendTime", coverChangeBlendTime);
    fields.Required("UILayer", UILayer);
}

void CameraController::OnCreate() {
    if (!Instance) Instance = this;
    // Read before a zoom has changed it, as this is the width that zooms are measured from and
    // return to.
    shootingVCamFOV = GetVirtualCameraOfType(VCamType::Shooting)->fieldOfView;
}

Ref<Transform> CameraController::CameraTransform() const {
    return MainCamera->GetTransform();
}

void CameraController::Init(Ref<Transform> playerTransfrom, Ref<Transform> aimTarget, Ref<Transform> idleTarget,
                            Ref<Transform> runTarget) {
    GameFlowManager::OnLevelFailEvent.Subscribe(this, [this] { BlendTo(VCamType::GameOver, 0, gameOverBlendSeconds); });
    GameManager::Instance->settingManager->panel->OnMenuShowEvent.Subscribe(this, &CameraController::OnSettingsShown);
    // GetCloseToCover gets no target here: OnGetCloseToCover sets one at each approach.
    for (const VCamType type : {VCamType::Cover, VCamType::Shooting, VCamType::GameOver}) SetTarget(type, aimTarget);
    SetTarget(VCamType::Idle, idleTarget);
    SetTarget(VCamType::Crouch, playerTransfrom);
    SetTarget(VCamType::Run, runTarget);
    // Both lengths are 0, so the level opens with a cut instead of a blend.
    BlendTo(VCamType::Idle, 0, 0);
}

void CameraController::SetTarget(VCamType type, Ref<Transform> target) {
    const Ref<VirtualCamera> camera = GetVirtualCameraOfType(type);
    camera->follow = camera->lookAt = target;
}

void CameraController::ToggleVirtualCamera(VCamType type) {
    for (const auto& [cameraType, camera] : VCamList) camera->SetActive(cameraType == type);
}

void CameraController::SetCameraSpeed(float time) {
    director->blendSeconds = time;
}

void CameraController::BlendTo(VCamType type, float duration, float usualDuration) {
    // The length goes in first, so that the blend set off by the switch uses it. Where the usual
    // length is 0.2, a duration of 0 gives 0.2 and one of 0.5 gives 0.5.
    SetCameraSpeed(duration == 0 ? usualDuration : duration);
    ToggleVirtualCamera(type);
}

void CameraController::OnGetCloseToCover(Ref<Transform> target) {
    SetTarget(VCamType::GetCloseToCover, target);
    BlendTo(VCamType::GetCloseToCover, 0, closeToCoverBlendTime);
}

void CameraController::SlowMo(float targetValue, float duration, float delay, Callback<> OnComplete) {
    timeScaleTween.Kill();
    // Unscaled, since a tween running on the time it slows would stretch itself, and one going to
    // 0 would never arrive.
    timeScaleTween = Tweens()
                         .Property<float>(GetObject(), Time::Scale, Time::SetScale, targetValue, duration)
                         .WithEase(Ease::InQuad)
                         .Delay(delay)
                         .Unscaled()
                         .OnComplete(OnComplete);
}

void CameraController::SlowMoForTime(float targetValue, float duration, float resetAfter) {
    // SlowMoForTime(0.2, 0.5, 2) takes 0.5 s to slow down, holds for 2 s and spends 0.1 s
    // returning to 1: 2.6 s of real time.
    SlowMo(targetValue, duration, 0, {this, [=, this] { SlowMo(1, 0.1f, resetAfter); }});
}

void CameraController::ResetSlowMo(float duration, float delay) {
    duration == 0 ? Time::SetScale(1) : SlowMo(1, duration, delay);
}

void CameraController::PauseTime(bool state) {
    Time::SetScale(state ? 0 : 1);
    // The slow motion tween runs on real time, so left playing it would lift the scale off 0 in
    // the middle of a pause.
    state ? timeScaleTween.Pause() : timeScaleTween.Play();
}

void CameraController::OnSettingsShown(bool shown) {
    PauseTime(shown);
    PlaySound(AudioID::UIClick);
}

void CameraController::ShakeCamera(float intensity, float duration, float frequency) {
    // Completing the old shake brings its amplitude to 0, even on a camera that is no longer the
    // active one.
    StopCameraShake();
    const Ref<VirtualCamera> camera = director->ActiveCamera();
    if (!camera) return;
    camera->noiseFrequency = frequency;
    shakeTween =
        camera->Tweens().Value(intensity, 0, duration, [camera](float left) { camera->noiseAmplitude = left; });
}

void CameraController::ShootZoomIn() {
    ZoomTo(shootingVCamFOV - fireZoom);
}

void CameraController::ZoomTo(float fieldOfView) {
    const Ref<VirtualCamera> camera = GetVirtualCameraOfType(VCamType::Shooting);
    shootZoomTween.Kill();
    // Starts from the view as it is now, so a zoom out that interrupts a zoom in turns back
    // without a jump.
    shootZoomTween =
        Tweens().Value(camera->fieldOfView, fieldOfView, 0.3f, [camera](float view) { camera->fieldOfView = view; });
}

void CameraController::KillZoomEffect(VCamType camType, float resetDelay, Callback<> OnReset) {
    // A shooting zoom still under way would write the same field of view when `camType` is
    // Shooting.
    shootZoomTween.Kill();
    const auto setView = [camera = GetVirtualCameraOfType(camType)](float view) { camera->fieldOfView = view; };
    // With a reset delay of 1, the callback comes after 1.45 s and the view is back after 2.05 s,
    // in real time even during slow motion.
    Tweens()
        .Sequence()
        .Append(Tweens().Value(shootingVCamFOV, shootingVCamFOV - killZoom, 0.45f, setView))
        .Wait(resetDelay)
        .Call(OnReset)
        .Append(Tweens().Value(shootingVCamFOV - killZoom, shootingVCamFOV, 0.6f, setView))
        .Unscaled();
}

void CameraController::SetShootingShoulderOffset(Vec3 offset) {
    GetVirtualCameraOfType(VCamType::Shooting)->shoulderOffset = offset;
    // Cover takes just the sideways part and keeps its own other two.
    GetVirtualCameraOfType(VCamType::Cover)->shoulderOffset.x = offset.x;
}

void CameraController::SwitchToOnlyUILayer() {
    MainCamera->layers = UILayer;
}

}  // namespace duskline
