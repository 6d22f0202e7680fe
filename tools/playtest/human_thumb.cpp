#include "playtest/human_thumb.h"

#include <cmath>

namespace duskline {

float Gaussian(RandomStream& random) {
    // Box and Muller; the first value is kept away from 0 so that its logarithm is finite.
    const float first = std::max(random.Value(), 1e-6f);
    const float second = random.Value();
    return std::sqrt(-2 * std::log(first)) * std::cos(2 * std::numbers::pi_v<float> * second);
}

void Thumb::PutDown() {
    velocity = {};
    wander = Vec2(Gaussian(random), Gaussian(random)) * figures.scatter;
}

Vec2 Thumb::Step(Vec2 error, float seconds) {
    // The wander drifts back towards nothing, and is pushed about afresh in every step.
    const float pull = seconds / figures.wanderSeconds;
    const float push = figures.scatter * std::sqrt(2 * pull);
    wander += -wander * pull + Vec2(Gaussian(random), Gaussian(random)) * push;

    const float spring = figures.briskness * figures.briskness;
    const float brake = 2 * figures.damping * figures.briskness;
    velocity += (spring * (error + wander) - brake * velocity) * seconds;
    if (Length(velocity) > figures.fastestTurn) velocity *= figures.fastestTurn / Length(velocity);
    return velocity * seconds;
}

}  // namespace duskline
