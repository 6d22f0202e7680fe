/*
 * Drives the meter from the avatar's cover events. Leaving cover starts one tween that sets fill,
 * colour and label through Show; entering cover or clearing the zone kills it and empties the
 * meter. A full meter triggers nothing here, and stays full until one of those events.
 */
#include "enemies/feedback/enemy_spotted_manager.h"

#include "combat/body/avatar_entity.h"
#include "combat/player/player_entity.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "engine/ui/ui_image.h"

namespace duskline {
namespace {

// With a spottingTime of 2 s, the label appears after 1.5 s.
constexpr float labelShare = 0.75f;

}  // namespace

REGISTER_COMPONENT(EnemySpottedManager);

void EnemySpottedManager::Describe(Fields& fields) {
    fields.Required("spottedImage", spottedImage);
    fields.Required("spottedTextHolder", spottedTextHolder);
    fields.Required("spottingTime", spottingTime);
    fields.Required("initialColor", initialColor);
    fields.Required("endColor", endColor);
}

void EnemySpottedManager::OnStart() {
    Show(0);
    GameFlowManager::OnLevelStartEvent.Subscribe(this, &EnemySpottedManager::WatchPlayer);
}

void EnemySpottedManager::WatchPlayer() {
    // On other levels nothing below is subscribed, so the meter stays as OnStart left it, empty.
    if (GameManager::Instance->levelProgressionManager->LoadedLevelType() != LevelType::Human) return;
    AvatarEntity& avatar = *PlayerEntity::instance->avatarEntity;
    avatar.OnExitCoverEvent.Subscribe(this, &EnemySpottedManager::OnPlayerExposed);
    avatar.OnEnterCoverEvent.Subscribe(this, &EnemySpottedManager::OnEnemyLossPlayer);
    GameFlowManager::OnZoneStartEvent.Subscribe(this, [this](Ref<Zone>) { isZoneCleared = false; });
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, [this](Ref<Zone>) {
        isZoneCleared = true;
        OnEnemyLossPlayer();
    });
}

void EnemySpottedManager::OnPlayerExposed() {
    // Clears a fill still under way, so that two tweens never write the meter at once and each
    // starts from empty.
    OnEnemyLossPlayer();
    if (isZoneCleared) return;
    _fillTween =
        Tweens().Value(0, 1, spottingTime, [this](float share) { Show(share); }).WithEase(Ease::Linear).Unscaled();
}

void EnemySpottedManager::OnEnemyLossPlayer() {
    _fillTween.Kill();
    Show(0);
}

void EnemySpottedManager::Show(float share) {
    spottedImage->SetFill(share);
    spottedImage->SetColor(Mix(initialColor, endColor, share));
    spottedTextHolder->SetActive(share >= labelShare);
}

}  // namespace duskline
