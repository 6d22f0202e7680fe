#pragma once

#include "playtest/fighter.h"

namespace duskline {

class Collider;

/// Plays one level as a steady, practised player would: it looks at the scene for targets, but acts by touches alone,
/// answers quicker and aims steadier than most people, and ducks while it reloads or has nothing to shoot at.
class FightBot final : public Fighter {
public:
    explicit FightBot(Playthrough& game);

private:
    void Act() override;
    /// Each lets at least one frame pass.
    void Duck();
    void TurnTowards(Vec3 point);

    void Look();
    /// A boss's bursts never miss for long, so after a hit it sits the rest out.
    bool IsPinnedDown();

    Ref<Collider> target;
    /// When it can act on the target it has just noticed, and when it last saw any.
    float readyTime = 0;
    float lastSightTime = 0;
    float lastHealth = 0;
    float pinnedUntil = 0;
};

}  // namespace duskline
