/*
 * Carries a boss from its stats to its death sweep. TakeStats loads the health, then InIt binds
 * zone and player, fills the bar and plays or skips the intro; both ways meet in OnIntroSeqEnd.
 * Both OnDamage overloads show the reaction first and end in LoseHealth, which lowers the health
 * and announces half health and death. Explosions come in through the overload without a damage
 * type. Intro and death share one camera, moved by Sweep and switched off when the sweep
 * completes.
 */
#include "enemies/bosses/base_boss.h"

#include "combat/damage/damage_type.h"
#include "combat/hud/ui_boss_health_bar.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_target_indicator_manager.h"
#include "combat/player/player_entity.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/settings/setting_manager.h"
#include "core/zones/zone.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/enemy_boss_manager.h"
#include "enemies/feedback/body_flash.h"
#include "engine/audio/sound_source.h"
#include "engine/camera/virtual_camera.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

constexpr float barEntrySeconds = 1.4f;
constexpr float barFillSeconds = 0.5f;
constexpr float sweepDelay = 0.4f;
constexpr float introSeconds = 3;
constexpr float deathSeconds = 2;
constexpr Color hitFlash{0.5f, 0, 0, 0.5f};
constexpr float hitFlashSeconds = 0.03f;

Ref<UiBossHealthBar> BossBar() {
    return UIManager::Instance->UiBossInfo;
}

}  // namespace

Vec3 RoutePoint(const Component& boss, Vec3 inZone) {
    // The parent's space serves as the zone's, so the boss must have a parent, and moving it under
    // another one shifts its whole route.
    return boss.GetTransform()->Parent()->ToWorld(inZone);
}

void BaseBoss::Describe(Fields& fields) {
    fields.Required("bossType", bossType);
    fields.Required("vcam", vcam);
    fields.Optional("xCamOffset", xCamOffset);
    fields.Optional("ownSound", ownSound);
    fields.Optional("bodyFlashes", bodyFlashes);
    fields.Optional("isHumanEntityBoss", isHumanEntityBoss);
    fields.Optional("headBone", headBone);
    fields.Expect(!isHumanEntityBoss || fields.Has("headBone"), "isHumanEntityBoss", "needs a headBone");
}

void BaseBoss::OnStart() {
    vcam->SetActive(false);
    vcam->followOffset.x = -xCamOffset;
}

EnemyBossBehaviour& BaseBoss::TakeStats() {
    enemyBossBehaviour = EnemyBossManager::instance->GetEnemyBossBehaviour(bossType);
    // Stopping here keeps a boss without a record from entering the fight with a health of 0,
    // which the damage methods take for dead.
    if (!enemyBossBehaviour) throw std::runtime_error(Format("no stats for the boss {}", EnumName(bossType)));
    health = _initialHealth = enemyBossBehaviour->health;
    onHeadShootDamageMultiply = enemyBossBehaviour->onHeadShootDamageMultiply;
    return *enemyBossBehaviour;
}

void BaseBoss::InIt(Ref<Zone> zone) {
    myZone = zone;
    playerEntity = PlayerEntity::instance;
    playerHitTargetTransform = playerEntity->GetPlayerHitPosition();
    // Full health is whatever the boss holds at this moment, so health has to be set before this
    // call; the bar and the half-health mark are measured against it.
    _initialHealth = health;
    if (ownSound && GameManager::Instance->settingManager->settingData.SfxValue > 0) ownSound->Play();
    BossBar()->ShowHealthBar();
    BossBar()->SetText(zone->bossName, bossType);
    UpdateHealthBar(_initialHealth, barEntrySeconds);
    // With no intro to watch, it ends at once, and each boss starts its fight from there all the same. Once the news
    // of its start has reached everyone, though: an end heard before the start would leave the intro running for some.
    if (!EnemyBossManager::instance->bossIntroActive) {
        AfterRealTime(0, [this] { OnIntroSeqEnd(); });
        return;
    }

    BossBar()->ShowBars({this, &BaseBoss::ForceCompleteIntro});
    IntroTween = Sweep(-xCamOffset, xCamOffset, introSeconds).OnComplete([this] {
        BossBar()->HideBars();
        OnIntroSeqEnd();
    });
}

void BaseBoss::OnIntroSeqEnd() {
    IntroTween = {};
    vcam->SetActive(false);
    GameFlowManager::OnBossIntroSeqComplete(myZone);
}

Tween BaseBoss::Sweep(float fromX, float toX, float seconds) {
    // The offset is set before the camera goes on, so that it does not show the place where an
    // earlier sweep ended.
    vcam->followOffset.x = fromX;
    vcam->SetActive(true);
    return Tweens()
        .Value(fromX, toX, seconds, [this](float x) { vcam->followOffset.x = x; })
        .WithEase(Ease::Linear)
        .Delay(sweepDelay);
}

void BaseBoss::UpdateHealthBar(float currentHealth, float duration) {
    // The bar takes a fraction: 30 left of 120 shows as 0.25. Full health must not be zero here.
    BossBar()->SetValue(currentHealth / _initialHealth, duration);
}

Vec3 BaseBoss::AbovePlayer(float height) const {
    return playerEntity->GetTransform()->Position() + axis::up * height;
}

void BaseBoss::FacePlayer(Ref<Transform> part) const {
    Vec3 angles = part->Euler();
    // Only the yaw is replaced; pitch and roll are written back as they were, so a tilted part
    // keeps its tilt.
    angles.y = ToEuler(LookRotation(Flat(AbovePlayer(0) - part->Position()))).y;
    part->SetEuler(angles);
}

void BaseBoss::PlayHitAudio() {
    PlaySound(AudioID::ArmorHit);
}

void BaseBoss::OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3) {
    if (health <= 0) return;
    const bool isHeadHit = damageType == DamageType::Head && isHumanEntityBoss;
    // The multiplier is applied before anything else reads the damage: 10 with a multiplier of 2
    // counts as 20, which makes a head shot of a hit on a boss with 15 left.
    if (isHeadHit) damage *= onHeadShootDamageMultiply;
    React(damage);
    if (isHeadHit && damage >= health) {
        UIManager::Instance->uITargetIndicatorManager->ShowHeadShot(headBone->Position());
        GameFlowManager::OnHeadShot();
    }
    LoseHealth(damage, dir);
}

void BaseBoss::OnDamage(float damage, Vec3 dir, Vec3 hitPoint) {
    if (health <= 0) return;
    // This overload reports the hit itself, always as a body hit; the one with a damage type
    // raises no such event.
    GameFlowManager::OnEnemyHit(damage, DamageType::Body, hitPoint, GetTransform());
    React(damage);
    LoseHealth(damage, dir);
}

void BaseBoss::OnExplosionHit(float damage, Vec3 dir, DestroyType) {
    GameManager::Instance->vibrationManager->PlayHapticHeavyForced();
    OnDamage(damage, dir, GetTransform()->Position());
}

void BaseBoss::React(float damage) {
    GameManager::Instance->vibrationManager->PlayHapticLight();
    PlayHitAudio();
    for (const Ref<BodyFlash>& flash : bodyFlashes) flash->Flash(hitFlash, hitFlashSeconds);
    // This compares with the health before the hit, so React has to run ahead of LoseHealth. A
    // killing hit gets no punch.
    if (damage < health) PunchOnHit(*this, hitScaleTween);
}

void BaseBoss::LoseHealth(float damage, Vec3 dir) {
    // Once health is at zero nothing below runs again, so death is announced a single time.
    if (health <= 0) return;
    health = std::max(health - damage, 0.0f);
    UpdateHealthBar(health, barFillSeconds);
    // The exchange lets this fire once per boss. From 100, a hit of 120 passes the mark and kills,
    // so the half-health news goes out just before that of the death.
    if (health <= _initialHealth / 2 && !std::exchange(bossReachHalfLife, true))
        GameFlowManager::OnBossHealthBecomeHalf(myZone);
    if (health > 0) return;
    OnDead(dir);
    // Set here as well, so that listeners to the death find the flag true whatever an override of
    // OnDead does.
    isDead = true;
    GameFlowManager::OnBossDeath(myZone, this);
}

void BaseBoss::OnDead(Vec3) {
    isDead = true;
    if (ownSound) ownSound->Stop();
    // The death sweep runs the intro's path backwards, and the end of the death sequence is
    // announced only when it is over.
    Sweep(xCamOffset, -xCamOffset, deathSeconds).OnComplete([this] {
        vcam->SetActive(false);
        GameFlowManager::OnBossDeathSequenceComplete();
    });
}

}  // namespace duskline
