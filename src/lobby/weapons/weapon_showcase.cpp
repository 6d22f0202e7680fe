/*
 * Stages one gun model at a time, loading it on demand and turning the camera around it. Show
 * starts a load, Place puts the arrived gun on the holder, and ShowSkin records a skin that is
 * applied at once or on arrival. A request counter tells the latest load from stale ones. The idle
 * turn, the finger and FaceGun's tween all turn the same camera target, so they have to give way
 * to each other.
 */
#include "lobby/weapons/weapon_showcase.h"

#include "combat/guns/weapon_data_manager.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_manager.h"
#include "engine/camera/virtual_camera.h"
#include "engine/particles/particle_emitter.h"
#include "lobby/shell/lobby_camera.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/widgets/viewport_drag.h"

namespace duskline {
namespace {

const Vec3 entryView{0, 150, 0};
const Vec3 sideView{0, 75, 0};
constexpr float idleDegreesPerSecond = -2.5f;
constexpr float restSeconds = 1;

}  // namespace

REGISTER_COMPONENT(WeaponShowcase);

void WeaponShowcase::Describe(Fields& fields) {
    fields.Required("stage", stage);
    fields.Required("mainLightHolder", mainLightHolder);
    fields.Required("virtualCamera", virtualCamera);
    fields.Required("virtualCameraTarget", virtualCameraTarget);
    fields.Required("viewportDrag", viewportDrag);
    fields.Required("weaponHolder", weaponHolder);
    fields.Required("weaponLoading", weaponLoading);
    fields.Required("upgradeParticle", upgradeParticle);
    fields.Required("selectParticle", selectParticle);
}

void WeaponShowcase::OnCreate() {
    viewportDrag->OnDragEvent.Subscribe(this, &WeaponShowcase::OnDrag);
}

void WeaponShowcase::Toggle(bool state) {
    stage->SetActive(state);
    mainLightHolder->SetActive(!state);
    LobbyCamera::Instance->SetCameraPespective(state);
    if (!state) return;
    // The rest is as long as FaceGun's one-second swing, which keeps the idle turn from working
    // against it.
    autoRotateDelay = restSeconds;
    virtualCameraTarget->SetLocalEuler(entryView);
    FaceGun();
}

void WeaponShowcase::OnUpdate() {
    autoRotateDelay -= Time::Delta();
    // Scaled by frame time: at 2.5 degrees a second, a full circle takes 144 seconds.
    if (autoRotateDelay <= 0) virtualCameraTarget->Turn({0, idleDegreesPerSecond * Time::Delta(), 0});
}

void WeaponShowcase::OnDrag(Vec2 delta) {
    autoRotateDelay = restSeconds;
    // Without this, a running swing would keep pulling the view away from the finger.
    KillTweens(virtualCameraTarget);
    virtualCameraTarget->Turn({0, delta.x, 0});
}

void WeaponShowcase::FaceGun() {
    KillTweens(virtualCameraTarget);
    Tweens().RotateLocal(virtualCameraTarget, sideView, 1);
}

void WeaponShowcase::Show(const WeaponData& gun) {
    SetCameraOffset(gun.ShowcaseCameraOffset, gun.ShowcaseCameraAimOffset, 0.5f);
    // The same gun again, loaded or still loading, needs just the camera move above. The exchange
    // also records the new type.
    if (std::exchange(shownType, gun.gunType) == gun.gunType) return;
    if (highlightedWeaponEntity) std::exchange(highlightedWeaponEntity, {})->DestroyObject();
    // The index belonged to the previous gun's skins.
    pendingSkin.reset();
    weaponLoading->SetActive(true);
    const auto arrived = [this, request = ++loadRequests](Ref<WeaponEntityGun> weapon) {
        // If loads 1 and 2 overlap, loadRequests is 2, so gun 1 is destroyed on arrival, whichever
        // comes first.
        request == loadRequests ? Place(weapon) : weapon->DestroyObject();
    };
    GameManager::Instance->weaponDataManager->LoadWeaponOfType(gun.gunType, {this, arrived});
}

void WeaponShowcase::Place(Ref<WeaponEntityGun> weapon) {
    highlightedWeaponEntity = weapon;
    weapon->GetTransform()->SetParent(weaponHolder, Keep::Local);
    weapon->SetupForShowcase();
    // highlightedWeaponEntity is already set, so ShowSkin reaches the new gun with a skin chosen
    // during the load.
    if (pendingSkin) ShowSkin(*pendingSkin);
    weaponLoading->SetActive(false);
    PunchScaleWeaponHolder();
    PlaySound(AudioID::GunSwap);
}

void WeaponShowcase::ShowSkin(int index) {
    pendingSkin = index;
    if (highlightedWeaponEntity) highlightedWeaponEntity->SetupSkin(index);
}

void WeaponShowcase::PunchScaleWeaponHolder() {
    CompleteTweens(weaponHolder);
    Tweens().PunchScale(weaponHolder, 0.06f, 0.2f, {.vibrato = 3});
}

void WeaponShowcase::SetCameraOffset(float zOffset, float aimYOffset, float duration) {
    // One tween carries both values: x holds the follow offset's z, and y the aim offset's y.
    const auto get = [this] { return Vec2(virtualCamera->followOffset.z, virtualCamera->aimOffset.y); };
    const auto set = [this](Vec2 offsets) {
        virtualCamera->followOffset.z = offsets.x;
        virtualCamera->aimOffset.y = offsets.y;
    };
    Tweens().Property(virtualCamera, get, set, Vec2(zOffset, aimYOffset), duration);
}

}  // namespace duskline
