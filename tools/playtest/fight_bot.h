#pragma once

#include "playtest/finger.h"

namespace duskline {

class Collider;

/// Plays one level as a steady player would: it looks at the scene for targets, but acts by touches alone, with a
/// person's reaction time and turning speed, and ducks while it reloads or has nothing to shoot at.
class FightBot final : public Owner {
public:
    explicit FightBot(Playthrough& game);

    /// Waits for a level, and returns once that has ended or a revive is offered; throws after that many seconds.
    /// With a text, it also returns as soon as that is visible.
    void Fight(float seconds, std::string_view untilText = {});
    /// Breaks off after that long, with the finger where it is.
    void FightFor(float seconds);
    float LowestHealthPercentage() const { return lowestHealthPercentage; }

private:
    /// Each lets at least one frame pass.
    void Act();
    void Duck();
    void TurnTowards(Vec3 point);

    void Look();
    /// A boss's bursts never miss for long, so after a hit it sits the rest out.
    bool IsPinnedDown();

    Playthrough& game;
    Finger finger;
    Ref<Collider> target;
    /// When it can act on the target it has just noticed, and when it last saw any.
    float readyTime = 0;
    float lastSightTime = 0;
    float lastHealth = 0;
    float lowestHealthPercentage = 100;
    float pinnedUntil = 0;
    bool isReviveOffered = false;
};

}  // namespace duskline
