#pragma once

#include "enemies/drones/base_non_human_enemy.h"

namespace duskline {

class DroneAirframe;

/// A big or a small drone, which flies along one of its zone's paths.
class DroneEnemy final : public BaseNonHumanEnemy {
public:
    using EnemyCore::InIt;

    void InIt(std::shared_ptr<DroneMovingPointInfo> droneMovingPointInfo) override;
    void OnDead(Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;

    Ref<DroneAirframe> airframe;
    Ref<SceneObject> droneLenseFlare;
};

}  // namespace duskline
