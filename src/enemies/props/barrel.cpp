/*
 * Counts hits down to an explosion that happens once. Bullets and blasts both end in OnTakeDamage,
 * which shows the hit and takes one from barrelHealth; at zero or below, OnExplosion swaps the
 * whole barrel for the wreck and detonates a Blast. From then on _isBlast turns further hits away.
 */
#include "enemies/props/barrel.h"

#include "combat/camera/camera_controller.h"
#include "combat/damage/blast.h"
#include "core/game_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/progression/level_progression_manager.h"
#include "enemies/feedback/body_flash.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

/// The arrow shows until more levels than this are won.
constexpr int lastHintedLevelCount = 6;
constexpr Color hitFlash{1, 0, 0, 1};
constexpr float hitFlashSeconds = 0.02f;
constexpr float hitVolume = 0.05f;
constexpr float wreckImpulse = 12;
constexpr float wreckTorque = 500;

}  // namespace

REGISTER_COMPONENT(Barrel);

void Barrel::Describe(Fields& fields) {
    fields.Required("barrelHealth", barrelHealth);
    fields.Required("explosionDamage", explosionDamage);
    fields.Required("explosionRadius", explosionRadius);
    fields.Required("barrelCollider", barrelCollider);
    fields.Required("barrelBodyHolder", barrelBodyHolder);
    fields.Required("fireIdle", fireIdle);
    fields.Required("explosion", explosion);
    fields.Optional("hitParticle", hitParticle);
    fields.Required("bodyFlash", bodyFlash);
    fields.Required("arrowTransform", arrowTransform);
    fields.Required("brokenHolder", brokenHolder);
    fields.Required("brokenPiece", brokenPiece);
}

void Barrel::OnStart() {
    const bool hinted = LevelProgressionManager::IncrementalCurrentLevel() <= lastHintedLevelCount;
    arrowTransform->SetActive(hinted);
    // The arrow dips 0.2 and comes back, 0.5 s each way.
    if (hinted)
        Tweens()
            .MoveLocalAxis(arrowTransform, 1, -0.2f, 0.5f)
            .Relative()
            .WithEase(Ease::Linear)
            .LoopForever(Loop::Yoyo);
}

void Barrel::OnTakeDamage(Vec3 hitPoint) {
    if (_isBlast) return;
    bodyFlash->Flash(hitFlash, hitFlashSeconds);
    if (hitParticle) {
        hitParticle->GetTransform()->SetPosition(hitPoint);
        hitParticle->Play();
    }
    // A health of 3 lasts until the third hit, and so does 2.5, which goes to 1.5, 0.5 and -0.5.
    if (--barrelHealth <= 0) OnExplosion();
    PlaySound(AudioID::ArmorHit, hitVolume);
}

void Barrel::OnExplosion() {
    // Set before the blast goes off, which may reach this barrel again, directly or through a
    // neighbour that it sets off; OnTakeDamage then returns at once instead of exploding a second
    // time.
    _isBlast = true;
    barrelBodyHolder->SetActive(false);
    arrowTransform->SetActive(false);
    fireIdle->SetActive(false);
    // Off before Detonate, so that the blast does not meet the collider of the barrel it came
    // from.
    barrelCollider->SetEnabled(false);
    explosion->Play();
    CameraController::Instance->ShakeCamera(2, 1, 0.05f);
    GameManager::Instance->vibrationManager->PlayHapticHeavyForced();
    InGameAchievementTracker::Count(&InGameAchivements::BarrelExplodeCount);
    Blast{
        .centre = GetTransform()->Position(), .radius = explosionRadius, .damage = explosionDamage, .perCollider = true}
        .Detonate();
    // The wreck is shown first, then thrown: up, and spinning about the barrel's own right axis.
    brokenHolder->SetActive(true);
    brokenPiece->AddImpulse(axis::up * wreckImpulse);
    brokenPiece->AddTorqueImpulse(GetTransform()->Right() * wreckTorque);
    PlaySound(AudioID::ExplosionBarrel);
}

}  // namespace duskline
