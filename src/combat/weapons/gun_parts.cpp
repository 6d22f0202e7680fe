/*
 * Drives three moving or glowing extras of a gun. The barrels and the laser subscribe at start to
 * the gun's start and stop events and keep a flag from them, which their per-frame updates read.
 * The shell port keeps no such state and emits one case for each call.
 */
#include "combat/weapons/gun_parts.h"

#include "combat/camera/camera_controller.h"
#include "combat/weapons/weapon_body.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

/// The share of full speed that the barrels idle at.
constexpr float idleSpin = 0.3f;
// Per second: how quickly they approach full speed, and idle again.
constexpr float spinUpRate = 5;
constexpr float spinDownRate = 0.3f;

}  // namespace

REGISTER_COMPONENT(BulletShellSpawner);
REGISTER_COMPONENT(MinigunRotter);
REGISTER_COMPONENT(WeaponLaser);

void BulletShellSpawner::Describe(Fields& fields) {
    fields.Required("shellParticle", shellParticle);
}

void BulletShellSpawner::SpawnShell() {
    shellParticle->Emit(1);
}

void MinigunRotter::Describe(Fields& fields) {
    fields.Required("weaponBody", weaponBody);
    fields.Required("rotterTransform", rotterTransform);
    fields.Optional("speed", speed);
}

void MinigunRotter::OnStart() {
    // The gun is looked up once, so the weapon body must have been given it before this runs;
    // without one the barrels just idle.
    const Ref<WeaponEntityGun> gun = weaponBody->WeaponEntity;
    if (!gun) return;
    gun->OnStartShootingEvent.Subscribe(this, &MinigunRotter::SpinUp);
    gun->OnStopShootingEvent.Subscribe(this, &MinigunRotter::SpinDown);
}

void MinigunRotter::OnUpdate() {
    const float rate = isShooting ? spinUpRate : spinDownRate;
    // Covers a share of the remaining gap each frame: at 60 frames a second a spin-up from 0.3
    // gains 5/60 of 0.7 and reaches about 0.36, while slowing down closes only 0.5% of the gap.
    speedMultiplier = Lerp(speedMultiplier, isShooting ? 1 : idleSpin, Time::Delta() * rate);
    rotterTransform->Turn({0, 0, speed * speedMultiplier * Time::Delta()});
}

void MinigunRotter::SpinUp() {
    if (std::exchange(isShooting, true)) return;
    PlaySound(AudioID::MinigunSpin);
    PlaySound(AudioID::MinigunFire);
}

void MinigunRotter::SpinDown() {
    // OnDisable calls this too, so barrels that were not firing must not play the stop sound.
    if (!std::exchange(isShooting, false)) return;
    StopSound(AudioID::MinigunSpin);
    StopSound(AudioID::MinigunFire);
    PlaySound(AudioID::MinigunStop);
}

void WeaponLaser::Describe(Fields& fields) {
    fields.Required("gun", gun);
    fields.Required("startPoint", startPoint);
    fields.Required("lineRenderer", lineRenderer);
}

void WeaponLaser::OnStart() {
    gun->OnStartShootingEvent.Subscribe(this, [this] { isTriggerHeld = true; });
    gun->OnStopShootingEvent.Subscribe(this, [this] { isTriggerHeld = false; });
}

void WeaponLaser::UpdateLaser(bool isAiming) {
    lineRenderer->SetEnabled(isAiming);
    // Without a camera the beam keeps its previous points.
    if (!CameraController::Instance) return;
    const Ref<Transform> camera = CameraController::Instance->CameraTransform();
    lineRenderer->points = {startPoint->Position() - startPoint->Forward() * 0.05f,
                            camera->Position() + camera->Forward() * 10.0f};
}

}  // namespace duskline
