#pragma once

#include "enemies/bosses/base_boss.h"

namespace duskline {

class AvatarEntity;
class RagDollController;
class WeaponEntityGun;
enum class GunType;

/// A boss on the humanoid body, with a gun in hand. It falls as a ragdoll.
class HumanBoss : public BaseBoss {
protected:
    /// It aims that many metres above the feet of a player who is hiding.
    explicit HumanBoss(float hiddenAimHeight) : hiddenAimHeight(hiddenAimHeight) {}

    void OnLoaded() override;
    void OnStart() override;

    /// `tune` gives the gun its numbers, once it is in hand.
    void EquipGun(GunType type, std::function<void(WeaponEntityGun&)> tune);
    void SetAimTarget();
    /// Aims, and fires if its gun has come.
    void OpenFire();
    /// Drops the gun, and is thrown up and back by a force that lasts one physics step.
    void Collapse(float force);

    Ref<AvatarEntity> _avatarEntity;
    bool isWeaponInitializeComplete = false;

private:
    const float hiddenAimHeight;
    Ref<RagDollController> ragDollController;
};

}  // namespace duskline
