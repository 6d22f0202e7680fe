#pragma once

#include "engine/engine.h"

namespace duskline {

class AvatarEntity;
class Collider;
class CoverEntity;
class PlayableCharacterInfo;
class PlayerAimingSystem;
class PlayerHealthController;
class PlayerShootingSystem;
class PlayerThrowingSystem;

/// The level's handle on the player: starts their systems in order, and turns their fall into the level's end.
class PlayerEntity final : public Component {
public:
    static inline Ref<PlayerEntity> instance;

    void Init();
    bool IsHiddenBehindCover() const;
    /// What enemies aim at.
    Ref<Transform> GetPlayerHitPosition() const { return playerHitPosition; }
    void EnableBeautyLight(bool idleState, bool coverState);
    void InItPlayerCover(Ref<CoverEntity> cover) { currentCoverEntity = cover; }
    void ChangeHitColliderState(bool state);

    Ref<AvatarEntity> avatarEntity;
    Ref<PlayerShootingSystem> playerShootingSystem;
    Ref<PlayerAimingSystem> playerAimingSystem;
    Ref<PlayerThrowingSystem> playerThrowingSystem;
    Ref<PlayableCharacterInfo> playableCharacterInfo;
    Ref<PlayerHealthController> playerHealthController;
    /// Where the helper drone hovers.
    Ref<Transform> helperDronePos;
    /// The first cover taken in the current zone.
    Ref<CoverEntity> currentCoverEntity;
    /// While set, cover does not stop bullets.
    bool isCoverDestroy = false;
    /// The fall is final.
    bool isDead = false;
    bool isBossIntroRunning = false;

private:
    void Describe(Fields& fields) override;
    void Subscribe();
    void OnEnterCover(Ref<CoverEntity> cover);
    void OnZoneComplete();
    void OnDeath();

    Ref<SceneObject> frontIdleLight;
    Ref<SceneObject> coverLight;
    Ref<Collider> myCollider;
    Ref<Transform> playerHitPosition;
    bool isFirstTimeEnteringCover = true;
};

}  // namespace duskline
