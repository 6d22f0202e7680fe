/*
 * Runs a gun between its holder and its weapon behaviours. OnLoaded links the behaviours, the body
 * and the reload timer; Init then copies the record's stats and dresses the gun. While shooting,
 * Tick drives the behaviours, and the main one calls back OnFire, which spends a cartridge and
 * plays the effects. Skins load asynchronously, so the body can be replaced well after Init, and
 * the attachments are then fitted again.
 */
#include "combat/weapons/weapon_entity_gun.h"

#include "combat/guns/weapon_data_manager.h"
#include "combat/weapons/gun_parts.h"
#include "combat/weapons/weapon_behaviour.h"
#include "combat/weapons/weapon_body.h"
#include "core/game_manager.h"
#include "engine/particles/particle_emitter.h"

namespace duskline {

REGISTER_COMPONENT(WeaponEntityGun);

void WeaponRigPoseOffsetData::Describe(Fields& fields) {
    fields.Optional("Offset", Offset);
    fields.Optional("Rotation", Rotation);
    fields.Optional("RightHandIKHintOffset", RightHandIKHintOffset);
    fields.Optional("LeftHandIKHintOffset", LeftHandIKHintOffset);
}

void WeaponEntityGun::Describe(Fields& fields) {
    WeaponBase::Describe(fields);
    fields.Optional("IsPlayerGun", IsPlayerGun);
    fields.Required("WeaponBehaviour", weaponBehaviour);
    fields.Optional("ExtraWeaponBehaviours", ExtraWeaponBehaviours);
    fields.Optional("RecoilAmount", RecoilAmount);
    fields.Optional("hasSkins", hasSkins);
    fields.Optional("hasAttachments", hasAttachments);
    fields.Optional("currentWeaponBody", currentWeaponBody);
    fields.Required("BulletSpawnPoint", BulletSpawnPoint);
    fields.Required("gunHolder", gunHolder);
    fields.Optional("muzzleVFX", muzzleVFX);
    fields.Optional("spotLight", spotLight);
    fields.Optional("hasBulletShell", hasBulletShell);
    fields.Optional("shellSpawner", shellSpawner);
    // hasBulletShell starts out true, so a template must either name a spawner or turn shells off.
    // OnFire relies on this and uses the spawner unchecked.
    fields.Expect(!hasBulletShell || shellSpawner, "shellSpawner", "a gun with shells needs a spawner");
    fields.Optional("showcasePosition", showcasePosition);
    fields.Optional("showcaseRotation", showcaseRotation);
    fields.Optional("showcaseScale", showcaseScale);
    fields.Optional("accuracy", accuracy);
    fields.Optional("RightHandIkTarget", RightHandIkTarget);
    fields.Optional("RightHandIkHint", RightHandIkHint);
    fields.Optional("LeftHandIkTarget", LeftHandIkTarget);
    fields.Optional("LeftHandIkHint", LeftHandIkHint);
    fields.Optional("IdleRigOffsetData", IdleRigOffsetData);
    fields.Optional("AimRigOffsetData", AimRigOffsetData);
    fields.Optional("RunRigOffsetData", RunRigOffsetData);
}

void WeaponEntityGun::OnLoaded() {
    if (!weaponBehaviour) return;
    weaponBehaviour->weaponEntityGun = this;
    weaponBehaviour->SetSpawnPoint(BulletSpawnPoint);
    // Only the main behaviour reports its shots here, which is why the extra ones use no
    // ammunition.
    weaponBehaviour->OnFireEvent = {this, &WeaponEntityGun::OnFire};
    for (const Ref<WeaponBehaviour>& extra : ExtraWeaponBehaviours) extra->weaponEntityGun = this;
    if (currentWeaponBody) currentWeaponBody->Init(this);
    reloadTimer.OnTimerUpdate.Subscribe(this, [this](float left) { OnReloadUpdateEvent.Raise(left); });
    reloadTimer.OnTimerEnd.Subscribe(this, &WeaponEntityGun::OnReloadComplete);
}

void WeaponEntityGun::OnStart() {
    ToggleRigidbody(false);
    if (!GameManager::Instance) return;
    GameManager::Instance->weaponDataManager->OnWeaponUpgradeEvent.Subscribe(this, &WeaponEntityGun::OnWeaponUpgrade);
}

void WeaponEntityGun::Init(const Asset<WeaponData>& data) {
    if (!data) return Log::Info("Initializing weapon without data");
    // Stored before the skin is set up, because SetupSkin reads the skin index from it.
    myWeaponData = data;
    TakeStats(*data);
    SetupGunAttachment(data->currentUpgradeLevel, false);
    SetupSkin();
}

void WeaponEntityGun::TakeStats(const WeaponData& data) {
    SetFireDelay(data.fireDelay);
    SetDamage(data.GetDamage());
    accuracy = data.accuracy;
    reloadTime = data.reloadTime;
    // Taking stats also fills the magazine, so a repeated Init acts as an instant reload.
    maxAmmoCount = currentAmmoCount = data.GetAmmoCount();
    weaponBehaviour->burstFire = true;
    weaponBehaviour->burstFireCount = data.BurstFireCount;
    weaponBehaviour->burstFireDelay = data.BurstFireDelay;
}

GunType WeaponEntityGun::GetGunType() const {
    return myWeaponData ? myWeaponData->gunType : GunType::NONE;
}

void WeaponEntityGun::SetFireDelay(float seconds) {
    // The gun and its main behaviour each hold a copy of this value, as they do of the damage.
    // Change them through the setters, or the two drift apart.
    weaponBehaviour->fireDelay = fireDelay = seconds;
}

void WeaponEntityGun::SetDamage(float value) {
    weaponBehaviour->damage = damage = value;
}

void WeaponEntityGun::OnShootingStart() {
    weaponBehaviour->OnShootingStart();
    for (const Ref<WeaponBehaviour>& extra : ExtraWeaponBehaviours) extra->OnShootingStart();
    OnStartShootingEvent.Raise();
}

void WeaponEntityGun::Tick() {
    weaponBehaviour->Tick();
    for (const Ref<WeaponBehaviour>& extra : ExtraWeaponBehaviours) extra->Tick();
}

void WeaponEntityGun::OnShootingStop() {
    weaponBehaviour->OnShootingStop();
    OnStopShootingEvent.Raise();
}

void WeaponEntityGun::OnFire() {
    // An empty magazine gives no flash, no shell and no event, and the count cannot fall below
    // zero here. The last cartridge takes it from 1 to 0 before the event, so listeners already
    // read 0.
    if (currentAmmoCount <= 0) return;
    if (muzzleVFX) muzzleVFX->Play();
    if (hasBulletShell) shellSpawner->SpawnShell();
    --currentAmmoCount;
    OnShootEvent.Raise();
}

void WeaponEntityGun::OnReloadStart() {
    OnReloadStartEvent.Raise(reloadTime);
    // Copied at each start, so a changed reloadTime counts from the next reload.
    reloadTimer.TotalTime = reloadTime;
    reloadTimer.StartTimer(GetObject());
}

void WeaponEntityGun::OnReloadComplete() {
    // Listeners still see the old count, and any ammunition they set here is overwritten by the
    // refill.
    OnReloadCompleteEvent.Raise();
    currentAmmoCount = maxAmmoCount;
}

// The player's shots scatter about the aim point; an enemy's either hit or go clearly wide.
Vec3 WeaponEntityGun::AimError() const {
    // At accuracy 0.9 each axis is off by at most 0.1; at 1 the error is zero.
    if (IsPlayerGun) return Vec3{Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1)} * (1 - accuracy);
    // At accuracy 0.7 about seven shots in ten get no error at all. The rest are moved 0.75 to
    // 1.25 along both x and z and 0.1 to 0.25 along y, all with the same sign.
    if (Random::Value() <= accuracy) return {};
    const float side = Random::Value() > 0.5f ? 1 : -1;
    return Vec3{Random::Float(0.75f, 1.25f), Random::Float(0.1f, 0.25f), Random::Float(0.75f, 1.25f)} * side;
}

Quat WeaponEntityGun::GetBulletSpawnPointRotation() {
    // Each call rolls a new error and really turns the spawn point, so asking twice for one shot
    // can give two directions. Without an aim target the spawn point keeps its present rotation.
    if (aimTransform) BulletSpawnPoint->LookAt(aimTransform->Position() + AimError());
    return BulletSpawnPoint->Rotation();
}

void WeaponEntityGun::SetupSkin() {
    // Needs a record from Init, as does the overload with an index once the gun has skins.
    SetupSkin(myWeaponData->GetCurrentSkinIndex());
}

void WeaponEntityGun::SetupSkin(int index) {
    if (!hasSkins) return;
    const WeaponSkinInfo* skin = myWeaponData->GetSkinInfo(index);
    if (!skin) return Log::Error("No Skin Found");
    // Each request remembers its own number. If skin 1 is asked for and then skin 2, the counter
    // stands at 2, so a late arrival of the first is dropped. A load that brings no body leaves
    // the present one on.
    const auto arrived = [this, request = ++skinRequests](Asset<Template> body) {
        if (request == skinRequests && body) WearSkin(body);
    };
    GameManager::Instance->weaponDataManager->LoadWeaponSkin(skin->skinAsset, {this, arrived});
}

// The old body goes only now, so that the hand is never empty.
void WeaponEntityGun::WearSkin(const Asset<Template>& skin) {
    if (currentWeaponBody) {
        // Hidden at once, so that the two bodies do not show together whenever the destruction
        // takes effect.
        currentWeaponBody->SetActive(false);
        currentWeaponBody->DestroyObject();
    }
    currentWeaponBody = Instantiate<WeaponBody>(skin, gunHolder);
    // The new body must match its holder's layer rather than keep the one from its template.
    currentWeaponBody->GetObject()->SetLayerWithDescendants(gunHolder->GetObject()->GetLayer());
    currentWeaponBody->Init(this);
    // Attachments belong to the body, so the new one has to be given them again, without effects
    // since nothing was upgraded.
    SetupGunAttachment(myWeaponData->currentUpgradeLevel, false);
}

void WeaponEntityGun::SetupGunAttachment(int level, bool showVFX) {
    if (!hasAttachments) return;
    if (currentWeaponBody) return currentWeaponBody->SetupAttachments(level, showVFX);
    // With skins, a missing body may just be loading still, and WearSkin fits the attachments when
    // it arrives. Without skins no body will come, hence the error.
    if (!hasSkins) Log::Error("No body found");
}

void WeaponEntityGun::OnWeaponUpgrade(Asset<WeaponData> upgraded) {
    // Upgrades of all guns arrive here, so the type picks out this one's. Only the attachments
    // follow; the stats stay as they are until the next Init.
    if (upgraded->gunType == GetGunType()) SetupGunAttachment(upgraded->currentUpgradeLevel, true);
}

void WeaponEntityGun::ToggleSpotLight(bool state) {
    if (spotLight) spotLight->SetActive(state);
}

void WeaponEntityGun::SetupForShowcase() {
    GetTransform()->SetLocalPosition(showcasePosition);
    GetTransform()->SetLocalEuler(showcaseRotation);
    GetTransform()->SetLocalScale(showcaseScale);
}

}  // namespace duskline
