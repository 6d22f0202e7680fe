#pragma once

#include "engine/engine.h"

namespace duskline {

class MissileEntity;

struct MissileStats {
    /// Hits that it takes to shoot down.
    float health = 1;
    float speed = 1;
    float damage = 0;
};

/// A missile at the launcher and pointing as that does, ready to be fired.
Ref<MissileEntity> LoadMissile(const Asset<Template>& missile, const Transform& launcher, MissileStats stats);

}  // namespace duskline
