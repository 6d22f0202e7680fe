/*
 * Turns the fire control, zone events and avatar events into aiming, firing, ducking and
 * reloading. Pointer and zone events set flags, StartShooting and StopShooting act on them, and
 * the avatar reports shots, an empty magazine and the stages of a reload back through its own
 * events. A press that comes too early is not lost: isPointerDown stays set, and AllowShooting and
 * OnReloadComplete try again. The gun must be in hand before the level starts, since the ammo
 * methods use currentWeaponEntityGun without testing it.
 */
#include "combat/player/player_shooting_system.h"

#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/camera/camera_controller.h"
#include "combat/guns/weapon_data_manager.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_megazine.h"
#include "combat/hud/ui_shoot.h"
#include "combat/player/player_aiming_system.h"
#include "combat/player/player_health_controller.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/world/world_visual_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "engine/render/light.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float muzzleFlashSeconds = 0.05f;
constexpr float secondsBetweenShellDrops = 0.6f;
constexpr float lastKillTimeScale = 0.1f;
// The damage is multiplied, for the rest of the level, at each of the two low-health thresholds.
constexpr float firstBoost = 2;
constexpr float secondBoost = 1.5f;

const char* ShotSoundOf(GunType type) {
    switch (type) {
        case GunType::Crossbow: return AudioID::ArrowFire;
        case GunType::Bazooka: return AudioID::ExplosionMissileLaunch;
        case GunType::LaserGun: return AudioID::LaserShit;
        default: return AudioID::BulletFire;
    }
}

}  // namespace

REGISTER_COMPONENT(PlayerShootingSystem);

void PlayerShootingSystem::Describe(Fields& fields) {
    fields.Required("AvatarEntity", avatarEntity);
    fields.Required("playerAimingSystem", playerAimingSystem);
    fields.Required("muzzleLight", muzzleLight);
}

void PlayerShootingSystem::Init(Callback<> OnWeaponLoad) {
    Subscribe();
    EquipWeapon(GameManager::Instance->weaponDataManager->GetSelectedWeaponType(), std::move(OnWeaponLoad));
}

void PlayerShootingSystem::Subscribe() {
    using Self = PlayerShootingSystem;
    WorldVisualManager::OnWorldVisualUpdateEvent.Subscribe(this, &Self::UpdateSpotLight);
    GameFlowManager::OnLevelStartEvent.Subscribe(this, &Self::OnLevelStart);
    GameFlowManager::OnHeadShotEvent.Subscribe(this, [this] { ++totalHeadShootCount; });
    GameFlowManager::OnZoneStartEvent.Subscribe(this, &Self::OnZoneStart);
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &Self::OnZoneComplete);
    GameFlowManager::OnSectorCompleteEvent.Subscribe(this, &Self::OnSectorComplete);
    // A boss zone opens fire here, as OnZoneStart returns early for it.
    GameFlowManager::OnBossIntroSeqCompleteEvent.Subscribe(this, &Self::AllowShooting);
    UIManager::Instance->uIShoot->StartShootEvent.Subscribe(this, &Self::OnPointerDown);
    UIManager::Instance->uIShoot->StopShootEvent.Subscribe(this, &Self::OnPointerUp);
    avatarEntity->OnShootEvent.Subscribe(this, &Self::OnShoot);
    avatarEntity->OnNeedToReloadEvent.Subscribe(this, &Self::StartReloadPhase);
    avatarEntity->OnReloadStartEvent.Subscribe(this, &Self::OnReloadStart);
    avatarEntity->OnReloadCompleteEvent.Subscribe(this, &Self::OnReloadComplete);
    Get<PlayerHealthController>()->OnPlayerHealthReachSpecificPercentageEvent.Subscribe(this, &Self::BoostDamage);
}

void PlayerShootingSystem::EquipWeapon(GunType type, Callback<> OnLoadComplete) {
    // Runs once the gun is equipped, perhaps after this method has returned, so the callback is
    // captured by value. The gun is stored first because UpdateSpotLight reads it.
    const auto inHand = [this, OnLoadComplete] {
        currentWeaponEntityGun = avatarEntity->GetWeaponEntityGun();
        UpdateSpotLight();
        OnLoadComplete();
    };
    avatarEntity->avatarWeaponController->EquipGun(type, {this, inHand});
}

// Called both when the world's look changes and when a gun arrives. If one comes before the other
// exists, the call does nothing and the later one sets the light.
void PlayerShootingSystem::UpdateSpotLight() {
    const Asset<WorldVisualData>& look = WorldVisualManager::CurrentWorldVisualData;
    if (currentWeaponEntityGun && look) currentWeaponEntityGun->ToggleSpotLight(look->UseFlashLight);
}

// Reloading is not covered here; StartShooting and the throwing system test it separately.
bool PlayerShootingSystem::CanShoot() const {
    return zoneAllowsFire && !isFireHeld && !avatarEntity->isDead;
}

bool PlayerShootingSystem::IsReloading() const {
    return avatarEntity->isReloading();
}

bool PlayerShootingSystem::isAmmoFull() const {
    return currentWeaponEntityGun->currentAmmoCount >= currentWeaponEntityGun->maxAmmoCount;
}

void PlayerShootingSystem::OnLevelStart() {
    currentWeaponEntityGun->currentAmmoCount = currentWeaponEntityGun->maxAmmoCount;
    ShowAmmo();
}

void PlayerShootingSystem::ShowAmmo() const {
    UIManager::Instance->uIMegazine->SetAmmoText(currentWeaponEntityGun->currentAmmoCount);
}

void PlayerShootingSystem::OnPointerDown() {
    // Kept even if StartShooting refuses, so that a press still held can take effect later.
    isPointerDown = true;
    StartShooting();
    CameraController::Instance->ShootZoomIn();
}

void PlayerShootingSystem::OnPointerUp() {
    isPointerDown = false;
    StopShooting();
    if (CanShoot()) CameraController::Instance->ShootZoomOut();
}

void PlayerShootingSystem::AllowShooting() {
    zoneAllowsFire = true;
    if (isPointerDown) StartShooting();
}

void PlayerShootingSystem::StartShooting() {
    if (isShooting || !CanShoot() || IsReloading()) return;
    // Set before the avatar has left cover, so a second call is turned away and a release on the
    // way up can cancel the shot.
    isShooting = true;
    CameraController::Instance->EnableShootingCamera();
    playerAimingSystem->Aim();
    GameFlowManager::OnStartShooting();
    const auto openFire = [this](float aimSeconds) {
        // The control may have been released while the avatar was leaving cover.
        if (!isShooting) return;
        avatarEntity->StartAimingWeapon(aimSeconds);
        // The gun was not following the crosshair while the body was hidden.
        playerAimingSystem->Aim();
        avatarEntity->StartShooting();
    };
    // If the avatar is not hidden, the gun comes up over 0.2 seconds and fires at once. From
    // hiding, firing waits until the avatar is out, and the aim then takes 0.
    if (!avatarEntity->CanTakeCover() || !avatarEntity->isHiddenBehindCover) return openFire(0.2f);
    avatarEntity->ToggleHideBehindCover(false, {this, [openFire] { openFire(0); }});
}

void PlayerShootingSystem::StopShooting() {
    // A second call does nothing, so OnStopShooting is raised once for each start.
    if (!std::exchange(isShooting, false)) return;
    avatarEntity->StopShooting();
    GameFlowManager::OnStopShooting();
    // There is no ducking without cover, on an empty magazine, or in a finished zone, where
    // PlayerMovement takes the avatar over.
    if (!avatarEntity->CanTakeCover() || currentWeaponEntityGun->currentAmmoCount <= 0 || isCurrentZoneComplete) return;
    if (avatarEntity->isDead) return;
    avatarEntity->StopAimingWeapon(0.2f);
    avatarEntity->ToggleHideBehindCover(true);
    if (!SectorManager::Instance->GetCurrentSector()->IsSectorComplete)
        CameraController::Instance->EnableCoverCamera(0.4f);
}

void PlayerShootingSystem::OnShoot() {
    ShowAmmo();
    muzzleLight->SetEnabled(true);
    // Without this, a shot 0.03 seconds after the last would have its flash cut to 0.02 seconds by
    // the earlier timer.
    muzzleLightTween.Kill();
    muzzleLightTween = Tweens().DelayedCall(muzzleFlashSeconds, [this] { muzzleLight->SetEnabled(false); });
    PlayShotSound();
    UIManager::Instance->uIMegazine->OnShoot();
    GameFlowManager::OnShoot();
    CameraController::Instance->ShakeCamera(0.2f, 0.3f, 1);
}

void PlayerShootingSystem::PlayShotSound() {
    const GunType type = currentWeaponEntityGun->GetGunType();
    // The minigun's rotor makes its own noise.
    if (type != GunType::Minigun) PlaySound(ShotSoundOf(type));
    PlaySound(AudioID::ShellDrop);
    // One case is heard for each shot, and a second at most every 0.6 seconds: after a pair at
    // time 10, a shot at 10.3 gets one sound and a shot at 10.7 gets two.
    if (Time::Now() <= lastShellDropTime) return;
    PlaySound(AudioID::ShellDrop);
    lastShellDropTime = Time::Now() + secondsBetweenShellDrops;
}

void PlayerShootingSystem::StartReloadPhase() {
    if (avatarEntity->isDead || IsReloading()) return;
    // Must clear isShooting, or StartShooting in OnReloadComplete would return at once for a press
    // that is still held.
    StopShooting();
    avatarEntity->StartReload();
    UIManager::Instance->uIMegazine->OnReload();
    if (avatarEntity->CanTakeCover()) CameraController::Instance->EnableCoverCamera();
}

void PlayerShootingSystem::OnReloadStart() {
    GameFlowManager::OnReloadStart(currentWeaponEntityGun->reloadTime);
    PlaySound(AudioID::Reload);
}

void PlayerShootingSystem::OnReloadComplete() {
    GameFlowManager::OnReloadComplete();
    ShowAmmo();
    StopSound(AudioID::Reload);
    // The level may have ended during the reload; the avatar then neither aims nor fires again.
    if (!LevelManager::Instance->IsRunning()) return;
    // In the open the gun comes back up by itself; with cover, aiming waits for StartShooting.
    if (!avatarEntity->CanTakeCover()) avatarEntity->StartAimingWeapon(0.2f);
    if (isPointerDown) StartShooting();
}

void PlayerShootingSystem::OnZoneStart(Ref<Zone> zone) {
    currentZone = zone;
    isCurrentZoneComplete = false;
    if (zone->isBossAvailable) return;
    // Counted in real time, so slow motion does not stretch it: 0 with cover to take, 0.3 seconds
    // without.
    AfterRealTime(zone->PlayerCover->ShouldTakeCover ? 0 : 0.3f, [this] {
        // A zone completed during the delay must not have its fire opened again.
        if (!isCurrentZoneComplete) AllowShooting();
    });
}

void PlayerShootingSystem::OnZoneComplete() {
    zoneAllowsFire = false;
    // Set before StopShooting, which reads it and then skips the duck into cover.
    isCurrentZoneComplete = true;
    StopShooting();
}

void PlayerShootingSystem::OnSectorComplete() {
    zoneAllowsFire = false;
    // currentZone is empty until a zone has started, and that counts as no boss.
    const bool wasBoss = currentZone && currentZone->isBossAvailable;
    CameraController::Instance->SlowMoForTime(lastKillTimeScale, wasBoss ? 0.03f : 0.1f, wasBoss ? 1.5f : 1);
    KillZoomEffect(wasBoss ? 2 : 0.5f);
}

void PlayerShootingSystem::KillZoomEffect(float resetDelay) {
    const Ref<CameraController> camera = CameraController::Instance;
    const bool hasCover = avatarEntity->CanTakeCover();
    // Switches to the shooting camera first, as that is the one the zoom below is applied to.
    if (hasCover) camera->EnableShootingCamera(0.1f);
    const auto reset = [camera, hasCover] {
        // With another sector to come, the run has the camera by now.
        if (!SectorManager::Instance->GetCurrentSector()->IsSectorComplete) return;
        hasCover ? camera->EnableCoverCamera(2) : camera->EnableIdleCamera();
    };
    camera->KillZoomEffect(CameraController::VCamType::Shooting, resetDelay, {this, reset});
}

// Builds on the gun's present damage, so the boosts multiply: 10 becomes 20 at threshold 1, then
// 30 at the other.
void PlayerShootingSystem::BoostDamage(int threshold) {
    currentWeaponEntityGun->SetDamage(currentWeaponEntityGun->damage * (threshold == 1 ? firstBoost : secondBoost));
}

}  // namespace duskline
