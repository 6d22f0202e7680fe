/*
 * Places two barrels beside a soldier and follows one blast through its effects on the soldier,
 * the neighbouring barrel and the blast counter.
 */
#include "enemies/props/barrel.h"

#include "core/level/in_game_achievement_tracker.h"
#include "core/zones/sector_manager.h"
#include "engine/physics/collider.h"
#include "support/enemy_test.h"

namespace duskline {
namespace {

using BarrelTest = EnemyTest;

TEST_F(BarrelTest, BlowsUpByTheCountOfHitsKillsWhoIsNearAndCostsANeighbourOneHit) {
    // A second soldier is still to come, so the death of the first does not end the fight.
    StartFight("{enemyType: HumanShooter, count: 2, maxActiveCount: 1}");
    const Ref<EnemyCore> soldier = AwaitEnemy();
    const auto place = [&](float offset) {
        return Instantiate<Barrel>(Asset<Template>::Find("props/barrel"),
                                   soldier->GetTransform()->Position() + axis::right * offset, Quat());
    };
    const Ref<Barrel> barrel = place(1);
    const Ref<Barrel> neighbour = place(2);
    // A reference, so that later checks see the counter as it changes.
    const int& blasts = InGameAchievementTracker::Instance->inGameAchivements.BarrelExplodeCount;

    // Hits count, not damage: 1000 is one hit and the next, of 0, sets the barrel off. The third
    // finds it spent. The blast gave the neighbour its first hit, so one more is enough there.
    barrel->OnDamage(1000, {}, {});
    EXPECT_EQ(blasts, 0);
    barrel->OnDamage(0, {}, {});
    barrel->OnDamage(0, {}, {});
    EXPECT_EQ(blasts, 1);
    EXPECT_TRUE(soldier->isDead);
    EXPECT_FALSE(barrel->Get<Collider>()->IsLive());
    neighbour->OnDamage(0, {}, {});
    EXPECT_EQ(blasts, 2);
    RunFor(1);
}

}  // namespace
}  // namespace duskline
