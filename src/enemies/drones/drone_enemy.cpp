/*
 * Joins the enemy side of a drone, with its stats, bar and flare, to the airframe that flies and
 * shoots. The core set-up, which sets the manager and the zone, has to come before InIt here;
 * OnDead then ends both sides.
 */
#include "enemies/drones/drone_enemy.h"

#include "core/zones/zone.h"
#include "enemies/drones/drone_airframe.h"
#include "enemies/enemy_manager.h"
#include "enemies/feedback/progression_bar_2d.h"
#include "enemies/feedback/shooting_alert.h"

namespace duskline {

REGISTER_COMPONENT(DroneEnemy);

void DroneEnemy::Describe(Fields& fields) {
    BaseNonHumanEnemy::Describe(fields);
    fields.Required("airframe", airframe);
    fields.Required("droneLenseFlare", droneLenseFlare);
}

void DroneEnemy::InIt(std::shared_ptr<DroneMovingPointInfo> droneMovingPointInfo) {
    BaseNonHumanEnemy::InIt(std::move(droneMovingPointInfo));
    TakeStats(enemyManager->FindEnemyBehaviour(enemyType));
    const DroneBehaviour& stats =
        enemyType == EnemyType::DroneBig ? enemyBehaviour->bigDroneBehaviour : enemyBehaviour->smallDroneBehaviour;
    // The ends are copied as world positions, so the airframe keeps its course even if the point
    // transforms move later.
    const DroneAirframe::Path path{myMovingPointInfo->startPoint->Position(), myMovingPointInfo->endPoint->Position()};
    airframe->Launch(myZone, stats, path, enemyManager->GetMovementDirection());
    healthBar->shootingAlert->ChangeAvailableState(false);
}

void DroneEnemy::OnDead(Vec3 hitPoint) {
    BaseNonHumanEnemy::OnDead(hitPoint);
    droneLenseFlare->SetActive(false);
    airframe->Crash();
}

}  // namespace duskline
