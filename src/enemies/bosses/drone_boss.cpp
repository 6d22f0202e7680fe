/*
 * Joins a boss's health and death to a drone airframe that does the flying. InIt hands the
 * airframe the tuning and both ends of the sweep, and death makes it crash.
 */
#include "enemies/bosses/drone_boss.h"

#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/drones/drone_airframe.h"
#include "engine/particles/particle_emitter.h"

namespace duskline {

REGISTER_COMPONENT(DroneBoss);

void DroneBoss::Describe(Fields& fields) {
    BaseBoss::Describe(fields);
    fields.Required("airframe", airframe);
    fields.Required("startPoint", startPoint);
    fields.Required("endPoint", endPoint);
    fields.Required("hitReactionParticle", hitReactionParticle);
}

void DroneBoss::InIt(Ref<Zone> zone) {
    const DroneBossBehaviour& stats = TakeStats().droneBossBehaviour;
    airframe->Launch(zone, stats, {RoutePoint(*this, startPoint), RoutePoint(*this, endPoint)}, false);
    BaseBoss::InIt(zone);
}

void DroneBoss::OnDamage(float damage, Vec3 dir, Vec3 hitPoint) {
    // Comes before the base handles the hit, so the effect plays whatever the hit leads to.
    hitReactionParticle->Play();
    BaseBoss::OnDamage(damage, dir, hitPoint);
}

void DroneBoss::OnDead(Vec3 dir) {
    BaseBoss::OnDead(dir);
    airframe->Crash();
}

}  // namespace duskline
