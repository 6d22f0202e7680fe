#pragma once

#include "engine/engine.h"

namespace duskline {

class AvatarEntity;
class AvatarWeaponController;
struct BaseEnemyBehaviour;

/// Improves an enemy's aim for every second that it shoots at a player who stays out of cover.
class FireAccuracyEntity final : public Component {
private:
    void OnStart() override;

    void OnPlayerExitCover();
    void OnPlayerEnterCover();
    void ReadStats();
    void Tick();
    void GiveAccuracyToGun(float accuracy);

    Ref<AvatarWeaponController> weaponController;
    Ref<AvatarEntity> avatarEntity;
    /// 1 to 2.
    float weaponDifficulty = 1;
    /// Whole seconds.
    int playerShootingTime = 0;
    int waitingTime = 0;
    float minFireAccuracy = 0;
    float maxFireAccuracy = 0;
    float currentFireAccuracy = 0;
    Job countdown;
};

}  // namespace duskline
