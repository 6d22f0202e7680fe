/*
 * Checks what levels pay out: rewards for lost and won levels, the bonus for kills and head shots,
 * and which kinds are active at a given progress. The first test restarts with a reward table of
 * its own; the others run on the data the game starts with.
 */
#include "economy/consumables/consumable_manager.h"
#include "economy/economy_test.h"

namespace duskline {
namespace {

using InventoryManagerTest = EconomyTest;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The game's own defeats pay no gold bars, which its wins would have to match.
TEST_F(InventoryManagerTest, AFailedLevelPaysByKillsAndGoldOnlyLater) {
    Restart({{"data/economy/level_rewards.yaml", R"(
randomRewardUnlockLevel: 15
rewardDataList:
  - {levelMode: None, resources: [{resourceType: Money, range: [40, 160]}, {resourceType: GoldBar, range: [0, 1]}]})"}});
    const IntRange money =
        EntryOf(Asset<LevelRewardTable>::Find("economy/level_rewards")->EntriesFor(LevelMode::None), Money).range;
    // Pay rises evenly from the minimum at no kills to the maximum at five and stays there: two
    // kills give 40 + 120 × 2 / 5 = 88, and seventy still give 160.
    const std::pair<int, int> cases[] = {
        {0, money.min}, {2, money.min + (money.max - money.min) * 2 / 5}, {5, money.max}, {70, money.max}};
    for (const auto& [kills, paid] : cases) EXPECT_EQ(Inventory().GetLevelFailedRewards(3, kills).at(0)->Amount, paid);

    // 14 and 15 lie on either side of randomRewardUnlockLevel, so gold bars start at that level
    // itself.
    EXPECT_THAT(KindsOf(Inventory().GetLevelFailedRewards(14, 5)), Not(Contains(GoldBar)));
    EXPECT_THAT(KindsOf(Inventory().GetLevelFailedRewards(15, 5)), Contains(GoldBar));
}

TEST_F(InventoryManagerTest, AScriptedLevelPaysItsOwnListButOnlyWhenWon) {
    SetLevelsWon(10);
    // The first argument is true for a lost level.
    EXPECT_THAT(KindsOf(Inventory().GetLevelCompleteRewards(false, 0)), Contains(GearBoots));
    EXPECT_THAT(KindsOf(Inventory().GetLevelCompleteRewards(true, 0)), Not(Contains(GearBoots)));
}

TEST_F(InventoryManagerTest, TheLevelBonusCountsTwiceWithOrWithoutHeadShots) {
    SetLevelsWon(4);
    const LevelCompleteBonus without = Inventory().GetLevelCompleteBonus(10, 0);
    EXPECT_THAT(without.kills->Amount, AnyOf(18, 28));
    EXPECT_EQ(without.headShots->Amount, 0);
    // The same ten kills now pay 4 less, 14 or 24, and the head shots get an amount of their own.
    const LevelCompleteBonus with = Inventory().GetLevelCompleteBonus(10, 2);
    EXPECT_THAT(with.kills->Amount, AnyOf(14, 24));
    EXPECT_THAT(with.headShots->Amount, AnyOf(14, 16));
}

TEST_F(InventoryManagerTest, ActiveKindsFollowTheUnlocks) {
    SetLevelsWon(10);
    // ElementsAre also fixes the order of the kinds. Vests and helmets are not active yet at ten
    // wins.
    EXPECT_THAT(Inventory().GetActiveResourceTypes(),
                ElementsAre(Money, GoldBar, GunUpgradeShard, WayfarerTag, MedkitShard, MedkitConsumable, GrenadeShard,
                            GrenadeConsumable, GearBootsShard, GearBoots));
}

}  // namespace
}  // namespace duskline
