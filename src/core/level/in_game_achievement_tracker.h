#pragma once

#include "engine/engine.h"

namespace duskline {

/// What the player has done in one level.
struct InGameAchivements {
    int HumanEnemyKillCount = 0;
    int ZombieKillCount = 0;
    int DoubleKillCount = 0;
    int TripleKillCount = 0;
    int RampageKillCount = 0;
    int HeadshotCount = 0;
    int DroneDestroyCount = 0;
    int BarrelExplodeCount = 0;
    int MedkitUseCount = 0;
    int DroneUseCount = 0;
    int GrenadeUseCount = 0;
};

/// Holds the running level's counters, which the achievements read when it ends.
class InGameAchievementTracker final : public Component {
public:
    static inline Ref<InGameAchievementTracker> Instance;

    InGameAchivements inGameAchivements;

    /// `Count(&InGameAchivements::HeadshotCount)` adds one; outside a level it does nothing.
    static void Count(int InGameAchivements::*counter);

private:
    void OnCreate() override;
};

}  // namespace duskline
