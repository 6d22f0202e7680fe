#pragma once

#include "engine/engine.h"

namespace duskline {

class ParticleEmitter;
class WeaponEntityGun;

/// Plays a fight's effects and fires a gun behind the scenery, so that their shaders and textures are ready before the
/// first level needs them.
class ShaderCacheHandler final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    Routine WarmUp();

    std::vector<Ref<ParticleEmitter>> particleSystems;
    Ref<WeaponEntityGun> weaponEntityGun;
};

}  // namespace duskline
