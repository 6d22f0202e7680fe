/*
 * Turns orders for a humanoid into animator parameters, triggers and layer weights. An action
 * stores its completion callback if it has one, fades its layer in and sets a trigger. The clips
 * answer through AvatarAnimationEventHandler: their events fade layers in or out and run the
 * stored callbacks. Layer weights pass through ToggleLayerActiveState, which keeps one fade per
 * layer in layerFades.
 */
#include "combat/body/avatar_animation_controller.h"

#include "combat/body/avatar_animation_event_handler.h"
#include "engine/animation/animator.h"

namespace duskline {

REGISTER_COMPONENT(AvatarAnimationController);

using enum AvatarAnimationLayerType;

namespace {

constexpr float layerFadeSeconds = 0.3f;

}  // namespace

void AvatarAnimationController::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("avatarAnimationEventHandler", avatarAnimationEventHandler);
    fields.Optional("idleIndex", idleIndex);
    fields.Optional("deathClipCount", deathClipCount);
}

void AvatarAnimationController::OnStart() {
    ListenToClips();
    animator->SetFloat("idleOffset", Random::Value());
    animator->SetFloat("idleIndex", static_cast<float>(idleIndex));
    animator->SetFloat("deathIndex", static_cast<float>(Random::Int(0, deathClipCount)));
    // The base, movement and hit reaction layers are not listed and keep the weight they have. A
    // layer has an entry in layerFades from its first toggle on, so an entry here means that
    // something has already asked for it.
    for (const auto layer : {Cover, AttackLayer, DeathLayer, ReloadFullBody, ReloadUpperBody, VaultOver}) {
        // An action may have begun in the frame that the body was made in.
        if (!layerFades.contains(layer)) ToggleLayerActiveState(layer, false);
    }
}

void AvatarAnimationController::ListenToClips() {
    AvatarAnimationEventHandler& clips = *avatarAnimationEventHandler;
    // Makes a handler that fades the reported layer to a fixed state. The index is cast straight
    // to the enum, so the enum's order must match the animator's layers.
    const auto fader = [this](bool active) {
        return
            [this, active](int layer) { ToggleLayerActiveState(static_cast<AvatarAnimationLayerType>(layer), active); };
    };
    clips.OnEnterDefaultStateEvent.Subscribe(this, fader(false));
    clips.OnExitDefaultStateEvent.Subscribe(this, fader(true));
    clips.OnFootstepEvent.Subscribe(this, [this] { OnFootstepEvent.Raise(); });
    clips.OnSlashHitEvent.Subscribe(this, [this] { OnSlashHitEvent.Raise(); });
    // The stored callback is looked up when the clip reports, not when subscribing, so the latest
    // one given is the one that runs.
    clips.OnSlashCompleteEvent.Subscribe(this, [this] { OnSlashCompleteEvent(); });
    clips.OnThrowCompleteEvent.Subscribe(this, [this] { OnGranadeThrowCompleteEvent(); });
    clips.OnReloadCompleteEvent.Subscribe(this, &AvatarAnimationController::OnReloadComplete);
}

void AvatarAnimationController::ToggleLayerActiveState(AvatarAnimationLayerType layer, bool active) {
    const int index = static_cast<int>(layer);
    const auto set = [this, index](float weight) { animator->SetLayerWeight(index, weight); };
    // Without this, two fades would write the same weight in turn.
    layerFades[layer].Kill();
    layerFades[layer] =
        Tweens().Value(animator->LayerWeight(index), active ? 1 : 0, layerFadeSeconds, set).WithEase(Ease::Linear);
}

void AvatarAnimationController::SetMovementVelocity(float x, float y) {
    animator->SetFloat("velocity_X", x);
    animator->SetFloat("velocity_Y", y);
    animator->SetFloat("velocity_Magnitude", Length(Vec2(x, y)));
}

void AvatarAnimationController::ToggleAim(bool aim) {
    animator->SetBool("aim", aim);
}
void AvatarAnimationController::ToggleCrouchMoving(bool crouching) {
    animator->SetBool("isCrouching", crouching);
}
void AvatarAnimationController::SetMirror(bool mirror) {
    animator->SetBool("mirror", mirror);
}
void AvatarAnimationController::ToggleAnimator(bool enabled) {
    animator->SetEnabled(enabled);
}
// Stays set until FadeOutReload clears it, on completion or on cancelling.
void AvatarAnimationController::NeedToReload() {
    animator->SetBool("needToReload", true);
}

void AvatarAnimationController::SetWeaponHoldingAnimationType(WeaponHoldingType type) {
    animator->SetInt("weaponType", static_cast<int>(type));
}

// Besides the pose, this sets isInCover, which makes a later PlayReload use the full body layer.
void AvatarAnimationController::HideBehindCover(bool isLower, bool isLeft) {
    ToggleLayerActiveState(Cover, true);
    animator->SetBool(isLower ? "coverLow" : "coverHigh", true);
    animator->SetInt("coverDirection", isLeft ? 0 : 1);
    isInCover = true;
}

// Leaves the weight of the Cover layer alone; that fades when the clips report the default state.
void AvatarAnimationController::UnhideFromCover() {
    animator->SetBool("coverLow", false);
    animator->SetBool("coverHigh", false);
    isInCover = false;
}

void AvatarAnimationController::PlayReload(CoverType coverType, float duration, Callback<> onComplete) {
    constexpr float shortestReload = 0.01f;
    const float clipLength = coverType == CoverType::Low ? SITTING_RELOAD_CLIP_DURATION : STANDING_RELOAD_CLIP_DURATION;
    OnReloadCompleteEvent = onComplete;
    // The speed is clip length over wanted time: a 2 second reload plays the standing clip at 2.12
    // / 2 = 1.06 and the sitting one at 5.15 / 2 = 2.575. The lower bound keeps a duration of zero
    // from dividing by zero.
    animator->SetFloat("reloadSpeedMultiplier", clipLength / std::max(duration, shortestReload));
    PlayAction(isInCover ? ReloadFullBody : ReloadUpperBody, "reload");
}

void AvatarAnimationController::CancelReloadAnimation() {
    FadeOutReload();
    OnReloadCompleteEvent = {};
}

void AvatarAnimationController::OnReloadComplete() {
    // Fading out comes before the callback, because a reload started by the callback would
    // otherwise have its layer switched off again.
    FadeOutReload();
    OnReloadCompleteEvent();
}

// Clears both layers, since isInCover may have changed after the reload picked one.
void AvatarAnimationController::FadeOutReload() {
    ToggleLayerActiveState(ReloadFullBody, false);
    ToggleLayerActiveState(ReloadUpperBody, false);
    animator->SetBool("needToReload", false);
}

void AvatarAnimationController::PlayHitReaction() {
    animator->SetTrigger("hitReaction");
}

// Slash and throw share AttackLayer but keep separate callbacks, so starting one does not replace
// the completion of the other.
void AvatarAnimationController::PlaySlashAnimation(Callback<> onComplete) {
    OnSlashCompleteEvent = onComplete;
    PlayAction(AttackLayer, "slash");
}

void AvatarAnimationController::PlayThrowAnimation(Callback<> onComplete) {
    OnGranadeThrowCompleteEvent = onComplete;
    PlayAction(AttackLayer, "throwGranade");
}

void AvatarAnimationController::PlayVaultOver() {
    PlayAction(VaultOver, "vault");
}
void AvatarAnimationController::PlayDeathAnimation() {
    PlayAction(DeathLayer, "dead");
}

void AvatarAnimationController::PlayAction(AvatarAnimationLayerType layer, std::string_view trigger) {
    ToggleLayerActiveState(layer, true);
    animator->SetTrigger(trigger);
}

}  // namespace duskline
