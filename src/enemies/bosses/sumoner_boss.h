#pragma once

#include "enemies/bosses/walking_body.h"

namespace duskline {

class ParticleEmitter;

/// The summoner's body: its route, its scream and its fall.
class SumonerBoss final : public WalkingBody {
public:
    /// Walks to the next point of its shuffled route, and turns to its target.
    void MoveToRandomPosition(Callback<> onComplete);
    void StartScreaming(Callback<> onComplete);
    void OnDeath();
    /// For trying it out: wanders and screams in turn, for ever.
    void DEBUG_MoveToRandomPosition();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void WalkAndFaceTarget(Vec3 goal, Callback<> onComplete);
    void ToggleScream(bool state);

    /// Relative to the zone.
    std::vector<Vec3> movingPoints;
    std::vector<Ref<ParticleEmitter>> screamParticles;
    std::size_t legCount = 0;
};

}  // namespace duskline
