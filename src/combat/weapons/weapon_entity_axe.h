#pragma once

#include "combat/weapons/weapon_base.h"

namespace duskline {

class AvatarEntity;
class ParticleEmitter;

/// A blade, which flashes when its bearer's slash lands.
class WeaponEntityAxe final : public WeaponBase {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;

    Ref<AvatarEntity> avatarEntity;
    Ref<ParticleEmitter> hitParticle;
};

}  // namespace duskline
