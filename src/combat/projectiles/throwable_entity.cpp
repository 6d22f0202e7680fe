/*
 * Flies a thrown object along an arc and decides what its explosion hurts. Throw starts the flight
 * and the spin; the end of the path, or enough damage on the way, leads to OnExplosion, which
 * either damages the player directly or sets off a blast. The health left and the in-air flag help
 * to tell these cases apart. Completing a zone hides the object, marks it as defused and has it
 * destroyed soon after.
 */
#include "combat/projectiles/throwable_entity.h"

#include "combat/damage/blast.h"
#include "core/game_constant.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "enemies/feedback/body_flash.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

// It lands this many metres above, and in front of, its target's feet.
constexpr float landingHeight = 1.5f;
constexpr float landingLead = 1.2f;

constexpr float defusedLingerSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(ThrowableEntity);

void ThrowableEntity::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("sphereCollider", sphereCollider);
    fields.Required("explosionParticle", explosionParticle);
    fields.Required("layerMask", layerMask);
    fields.Optional("defaultParticle", defaultParticle);
    fields.Optional("bodyFlash", bodyFlash);
    fields.Optional("throwCurve", throwCurve);
    fields.Optional("canExplodeOnHand", canExplodeOnHand);
    fields.Optional("health", health);
    fields.Optional("speed", speed);
    fields.Optional("throwScale", throwScale);
    fields.Optional("rotateWhileOnAir", rotateWhileOnAir);
    fields.Optional("explosionDamage", explosionDamage);
    fields.Optional("explosionRadius", explosionRadius);
    fields.Optional("height", height);
}

void ThrowableEntity::OnCreate() {
    healthLeft = health;
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &ThrowableEntity::Defuse);
}

void ThrowableEntity::Throw(Ref<Transform> target, bool byPlayer) {
    isDefused = hasExploded = false;
    isInAir = true;
    isThrownByPlayer = byPlayer;
    healthLeft = health;
    // The spin loops forever, so one left from an earlier throw would otherwise run along with the
    // new one.
    KillTweens(holder);
    holder->SetActive(true);
    Tweens().Scale(holder, throwScale, 1);
    Tweens().Spin(holder, rotateWhileOnAir, 1).WithEase(Ease::Linear).LoopForever(Loop::Incremental);
    Tweens()
        .Follow(this, ArcTo(*target), static_cast<float>(speed))
        .SpeedBased()
        .WithEase(throwCurve)
        .OnComplete([this] { OnExplosion(isThrownByPlayer ? DestroyType::Other : DestroyType::Self); });
}

std::vector<Vec3> ThrowableEntity::ArcTo(const Transform& target) const {
    const Vec3 start = GetTransform()->Position();
    const Vec3 end = target.Position() + target.Up() * landingHeight + target.Forward() * landingLead;
    Vec3 top = Mix(start, end, 0.5f);
    // Measured from the higher end: from a start at 1 m to an end at 3 m, with a height of 2, the
    // top is at 5 m.
    top.y = height + std::max(start.y, end.y);
    // A coin toss bends the path to one side or the other along the world's x axis.
    top.x += Random::Value() > 0.5f ? 1 : -1;
    return {start, top, end};
}

void ThrowableEntity::ResetThrowableObject() {
    isInAir = hasExploded = false;
    healthLeft = health;
    KillTweens(holder);
    // Undoes the scale that Throw grew it to.
    holder->SetLocalScale(1);
    holder->SetActive(true);
    ToggleCollider(true);
    if (defaultParticle) defaultParticle->Play();
}

void ThrowableEntity::ToggleCollider(bool state) {
    sphereCollider->SetEnabled(state);
}

void ThrowableEntity::OnDamage(float damage, Vec3, Vec3) {
    if (isDefused || hasExploded || (!isInAir && !canExplodeOnHand)) return;
    // The cast drops the fraction, so a hit of 0.5 on a health of 5 leaves 4, and a hit larger
    // than what is left stops at zero.
    healthLeft = static_cast<int>(std::max(0.0f, static_cast<float>(healthLeft) - damage));
    PlaySound(AudioID::ArmorHit);
    if (bodyFlash) bodyFlash->Flash({}, 0.1f);
    if (healthLeft <= 0) OnExplosion(DestroyType::Other);
}

void ThrowableEntity::OnExplosion(DestroyType destroyType) {
    if (std::exchange(hasExploded, true)) return;
    // Must be read before Vanish, which clears isInAir. Health left in the air counts as an
    // arrival; an object shot down has none.
    const bool reachedPlayer = isInAir && healthLeft > 0 && !isThrownByPlayer;
    Vanish();
    explosionParticle->Play();
    GameManager::Instance->vibrationManager->PlayHapticHeavyForced();
    const std::string& playerTag = GameManager::Instance->gameConstant->PlayerTag;
    const auto isPlayer = [&](const Collider& collider) { return collider.GetObject()->Tag() == playerTag; };
    if (!isDefused && reachedPlayer) {
        GameFlowManager::OnForceDamagePlayer(explosionDamage);
    } else if (!isDefused) {
        Blast{GetTransform()->Position(), explosionRadius, explosionDamage, destroyType, layerMask, isPlayer}
            .Detonate();
    }
    PlaySound(AudioID::ExplosionGranade);
    OnExplodeEvent.Raise();
}

void ThrowableEntity::Vanish() {
    isInAir = false;
    // The flight runs on the object's own transform, the spin and the scaling on the holder, so
    // both need stopping.
    KillTweens(GetTransform());
    KillTweens(holder);
    holder->SetActive(false);
    ToggleCollider(false);
}

void ThrowableEntity::Defuse() {
    isDefused = true;
    Vanish();
    DestroyObject(defusedLingerSeconds);
}

}  // namespace duskline
