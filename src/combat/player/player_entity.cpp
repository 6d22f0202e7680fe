/*
 * Starts the player's camera, avatar, character data, health and weapon systems in order, then
 * ties their events to the lights and the hit collider. Entering cover switches the collider off
 * unless isCoverDestroy is set, and leaving cover switches it on again while the player lives. A
 * final death reported by the health controller passes through OnDeath to the level's failure.
 */
#include "combat/player/player_entity.h"

#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/camera/camera_controller.h"
#include "combat/player/player_aiming_system.h"
#include "combat/player/player_health_controller.h"
#include "combat/player/player_shooting_system.h"
#include "combat/player/player_throwing_system.h"
#include "core/game_flow_manager.h"
#include "core/level/level_manager.h"
#include "economy/characters/playable_character_info.h"
#include "engine/physics/collider.h"

namespace duskline {
namespace {

/// Metres by which the fallen player is thrown back.
constexpr float deathRecoil = 0.4f;

}  // namespace

REGISTER_COMPONENT(PlayerEntity);

void PlayerEntity::Describe(Fields& fields) {
    fields.Required("AvatarEntity", avatarEntity);
    fields.Required("PlayerShootingSystem", playerShootingSystem);
    fields.Required("PlayerAimingSystem", playerAimingSystem);
    fields.Required("PlayerThrowingSystem", playerThrowingSystem);
    fields.Required("playableCharacterInfo", playableCharacterInfo);
    fields.Required("playerHealthController", playerHealthController);
    fields.Required("frontIdleLight", frontIdleLight);
    fields.Required("coverLight", coverLight);
    fields.Required("myCollider", myCollider);
    fields.Required("playerHitPosition", playerHitPosition);
    fields.Required("helperDronePos", helperDronePos);
    fields.Optional("isCoverDestroy", isCoverDestroy);
}

void PlayerEntity::Init() {
    // A player started while another is registered does not take its place.
    if (!instance) instance = this;
    const Ref<Transform> shoulder = playerAimingSystem->shoulderCamTarget;
    // Comes before the aiming system's Init, which sets the shoulder offset on this same
    // controller.
    CameraController::Instance->Init(GetTransform(), shoulder, playerAimingSystem->idleCamTarget, shoulder);
    avatarEntity->Init();
    // Has to precede the health controller's InIt, which reads the character's health.
    playableCharacterInfo->InIt();
    playerHealthController->InIt();
    // The aiming system's Init is handed over as a callback, so it starts when the shooting system
    // calls it, not at this point.
    playerShootingSystem->Init({this, [this] { playerAimingSystem->Init(); }});
    Subscribe();
    EnableBeautyLight(true, false);
}

void PlayerEntity::Subscribe() {
    GameFlowManager::OnStartShootingEvent.Subscribe(this, [this] { EnableBeautyLight(false, false); });
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, [this] { EnableBeautyLight(true, false); });
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &PlayerEntity::OnZoneComplete);
    GameFlowManager::OnBossIntroSequenceStartEvent.Subscribe(this, [this] { isBossIntroRunning = true; });
    GameFlowManager::OnBossIntroSeqCompleteEvent.Subscribe(this, [this] { isBossIntroRunning = false; });
    avatarEntity->OnEnterCoverEvent.Subscribe(this, &PlayerEntity::OnEnterCover);
    avatarEntity->OnExitCoverEvent.Subscribe(this, [this] { ChangeHitColliderState(!isDead); });
    playerHealthController->OnDeathEvent.Subscribe(this, &PlayerEntity::OnDeath);
}

bool PlayerEntity::IsHiddenBehindCover() const {
    return avatarEntity->isHiddenBehindCover;
}

// The lights are set independently: idle uses the first alone, cover the second alone, and
// shooting neither.
void PlayerEntity::EnableBeautyLight(bool idleState, bool coverState) {
    frontIdleLight->SetActive(idleState);
    coverLight->SetActive(coverState);
}

void PlayerEntity::ChangeHitColliderState(bool state) {
    myCollider->SetEnabled(state);
}

void PlayerEntity::OnEnterCover(Ref<CoverEntity> cover) {
    // The exchange yields true once until OnZoneComplete sets the flag again. Taking cover A and
    // then B in one zone leaves A as the current cover. InItPlayerCover does not clear the flag,
    // so the first entry replaces what it set.
    if (std::exchange(isFirstTimeEnteringCover, false)) currentCoverEntity = cover;
    // With isCoverDestroy set the collider is left as it is, so hits can still land on it; the
    // health controller's OnDamage lets them through on the same flag.
    if (!isCoverDestroy) ChangeHitColliderState(false);
    EnableBeautyLight(false, true);
}

void PlayerEntity::OnZoneComplete() {
    isFirstTimeEnteringCover = true;
    EnableBeautyLight(true, false);
}

void PlayerEntity::OnDeath() {
    // Set before the rest, so that leaving cover while dying cannot switch the collider back on.
    isDead = true;
    avatarEntity->OnDeath();
    ChangeHitColliderState(false);
    // The move is relative and against the facing direction, so the body ends 0.4 metres behind
    // where it stood.
    Tweens().Move(this, GetTransform()->Forward() * -deathRecoil, 0.3f).Relative();
    avatarEntity->avatarWeaponController->ToggleWeaponRigidbody(true);
    LevelManager::Instance->OnLevelFail();
}

}  // namespace duskline
