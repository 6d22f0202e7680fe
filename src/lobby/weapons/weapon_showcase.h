#pragma once

#include "combat/guns/weapon_data.h"

namespace duskline {

class ParticleEmitter;
class ViewportDrag;
class VirtualCamera;
class WeaponEntityGun;

/// The lit stand on which the weapons tab shows a gun. The camera circles it, slowly by itself or under the finger.
class WeaponShowcase final : public Component {
public:
    Ref<ParticleEmitter> upgradeParticle;
    Ref<ParticleEmitter> selectParticle;

    void Toggle(bool state);
    /// Of overlapping loads only the latest is shown.
    void Show(const WeaponData& gun);
    /// Waits for the gun if it is still loading.
    void ShowSkin(int index);
    /// Swings the camera back to the gun's side.
    void FaceGun();
    void PunchScaleWeaponHolder();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDrag(Vec2 delta);
    void Place(Ref<WeaponEntityGun> weapon);
    void SetCameraOffset(float zOffset, float aimYOffset, float duration);

    /// Active only while the tab is shown.
    Ref<SceneObject> stage;
    Ref<SceneObject> mainLightHolder;
    Ref<VirtualCamera> virtualCamera;
    Ref<Transform> virtualCameraTarget;
    Ref<ViewportDrag> viewportDrag;
    Ref<Transform> weaponHolder;
    Ref<SceneObject> weaponLoading;

    GunType shownType = GunType::NONE;
    Ref<WeaponEntityGun> highlightedWeaponEntity;
    std::optional<int> pendingSkin;
    int loadRequests = 0;
    /// Seconds until it turns by itself again.
    float autoRotateDelay = 0;
};

}  // namespace duskline
