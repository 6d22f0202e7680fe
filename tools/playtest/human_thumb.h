#pragma once

#include "engine/core/random.h"

namespace duskline {

/// The timing and the hand of a person who plays on a phone. docs/playtest.md says where the figures come from.
struct HumanFigures {
    /// From the moment something new is on screen until the thumb starts to answer it.
    float fastestReaction = 0.4f;
    float slowestReaction = 0.6f;
    /// The thumb turns the aim at most this fast, in degrees a second.
    float fastestTurn = 45;
    /// How briskly it closes on where it wants the aim, and how little it brakes: together they give an overshoot of
    /// about a tenth of a short turn, and a settling in about half a second.
    float briskness = 9;
    float damping = 0.55f;
    /// The aim never rests still: it wanders about where it should be by this much, in degrees, and this slowly.
    float scatter = 1.4f;
    float wanderSeconds = 0.4f;
};

/// A newcomer on a phone: the player that the campaign is judged by.
inline constexpr HumanFigures personFigures{};
/// A newcomer who is slower to see, turns more slowly and aims less steadily: whom the campaign must let through too.
inline constexpr HumanFigures shakyFigures{
    .fastestReaction = 0.6f, .slowestReaction = 0.9f, .fastestTurn = 30, .scatter = 2.5f};

/// A thumb on the glass, reckoned in degrees of aim: yaw to the right and pitch upwards.
class Thumb {
public:
    Thumb(const HumanFigures& figures, RandomStream& random) : figures(figures), random(random) {}

    /// As a thumb that has just been put down: still, though not quite where it means to be.
    void PutDown();
    /// The turn it makes in this step, given how far the aim is from where it wants it.
    Vec2 Step(Vec2 error, float seconds);
    Vec2 Velocity() const { return velocity; }

private:
    const HumanFigures& figures;
    RandomStream& random;
    Vec2 velocity{};
    Vec2 wander{};
};

/// Normally distributed, from the stream.
float Gaussian(RandomStream& random);

}  // namespace duskline
