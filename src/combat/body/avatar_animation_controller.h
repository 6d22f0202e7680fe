#pragma once

#include "combat/body/weapon_holding_type.h"
#include "core/zones/cover_type.h"
#include "engine/engine.h"

namespace duskline {

class Animator;
class AvatarAnimationEventHandler;

/// The layers of animations/humanoid, in order.
enum class AvatarAnimationLayerType {
    BaseLayer,
    MovementLayer,
    Cover,
    VaultOver,
    ReloadFullBody,
    ReloadUpperBody,
    AttackLayer,
    HitReaction,
    DeathLayer,
};

/// The only writer of the humanoid animator. An action fades its layer in; back at its default state, the layer fades
/// out by itself. Starting an action again replaces its pending completion.
class AvatarAnimationController final : public Component {
public:
    /// Seconds; the reload clips are made to these lengths.
    static constexpr float STANDING_RELOAD_CLIP_DURATION = 2.12f;
    static constexpr float SITTING_RELOAD_CLIP_DURATION = 5.15f;

    Event<> OnSlashHitEvent;
    Event<> OnFootstepEvent;

    void ToggleLayerActiveState(AvatarAnimationLayerType layer, bool active);
    /// Sideways and forward: 0.5 is a walk, 1 a run.
    void SetMovementVelocity(float x, float y);
    void ToggleAim(bool aim);
    void ToggleCrouchMoving(bool crouching);
    void SetMirror(bool mirror);
    void SetWeaponHoldingAnimationType(WeaponHoldingType type);
    void ToggleAnimator(bool enabled);

    void HideBehindCover(bool isLower, bool isLeft);
    void UnhideFromCover();
    void NeedToReload();
    /// The clip is sped up or slowed down to end after `duration` seconds.
    void PlayReload(CoverType coverType, float duration, Callback<> onComplete);
    void CancelReloadAnimation();
    void PlayHitReaction();
    void PlaySlashAnimation(Callback<> onComplete);
    void PlayThrowAnimation(Callback<> onComplete);
    void PlayVaultOver();
    void PlayDeathAnimation();

    Ref<Animator> animator;

private:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void ListenToClips();
    void OnReloadComplete();
    void FadeOutReload();
    void PlayAction(AvatarAnimationLayerType layer, std::string_view trigger);

    Ref<AvatarAnimationEventHandler> avatarAnimationEventHandler;
    int idleIndex = 0;
    int deathClipCount = 1;

    Callback<> OnSlashCompleteEvent;
    Callback<> OnGranadeThrowCompleteEvent;
    Callback<> OnReloadCompleteEvent;
    std::map<AvatarAnimationLayerType, Tween> layerFades;
    bool isInCover = false;
};

}  // namespace duskline
