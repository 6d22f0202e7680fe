#pragma once

#include "combat/guns/gun_type.h"
#include "economy/resources/resource_info.h"

namespace duskline {

/// The result of one level. A failed level has only the counts and the rewards.
struct LevelCompleteInfo {
    int killCount = 0;
    int headShotCount = 0;
    /// Experience, which is shown but never paid.
    ResourceInfoPtr killResourceInfo;
    ResourceInfoPtr headShotResourceInfo;
    ResourceList rewards;

    /// Whether there was still a gun to unlock.
    bool weaponAvailable = false;
    GunType gunType = GunType::NONE;
    Asset<Sprite> weaponIcon;
    /// Percent, before and after this level.
    float startWeaponUnlockProgress = 0;
    float endWeaponUnlockProgress = 0;

    bool chestBoxAvailable = false;
    Asset<Sprite> chestBoxIcon;
};

}  // namespace duskline
