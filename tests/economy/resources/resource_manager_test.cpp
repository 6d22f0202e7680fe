/*
 * Checks gear prices and combat power as plain arithmetic, then the resource store reached through
 * Store(). The store tests add, subtract and delete records and read the outcome back as amounts
 * and entries. Restart() comes in where the outcome has to be loaded from saved records.
 */
#include "economy/economy_test.h"

namespace duskline {
namespace {

using ResourceManagerTest = EconomyTest;

TEST(GearFormulas, CostAndRefundGrowWithTierAndLevel) {
    const UpgradeRequirementInfo line{.RequiredAmount = 10, .AmountIncreasePerLevel = 3, .AmountIncreasePerTier = 5};
    // Cost is 10 plus 3 per level plus 5 per tier, so tier 2, level 3 costs 29. The refund sums
    // levels 1 to 3 of that tier, 23 + 26 + 29 = 78, and is 0 below level 1.
    const struct {
        int tier, level, cost, refund;
    } cases[] = {{1, 1, 18, 18}, {2, 3, 29, 78}, {2, 0, 20, 0}, {1, -2, 9, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(line.GetRequiredAmount(each.tier, each.level), each.cost);
        EXPECT_EQ(line.GetTotalAmountUsedInUpgrade(each.tier, each.level), each.refund);
    }
}

TEST(GearFormulas, TheBestPowerIsAtTheLastLevelOfTheLastTier) {
    const ResourceVariant variant{.MaxTier = 3,
                                  .baseLevelNo = 10,
                                  .LevelIncreasePerTier = 5,
                                  .BaseCP = 100,
                                  .CPIncreasePerLevel = 2,
                                  .CPIncreasePerTier = 30};
    EXPECT_EQ(variant.GetCurrentCp(1, 1), 132);
    // The first tier ends at level 10 and the two later ones add 5 each, hence level 20 and a
    // power of 230.
    EXPECT_EQ(variant.GetMaxCp(), 100 + 3 * 30 + 20 * 2);
}

TEST_F(ResourceManagerTest, ShortfallsArePricedInWholeGoldBarsPerLine) {
    Store().AddResource(Money, 50);
    Store().AddResource(FighterBadge, 1);
    // With 50 in hand, 150 lacks 100 and costs one bar, while 151 lacks 101 and costs two. The
    // last case lacks nothing and still comes to one bar.
    const std::pair<Cost, int> cases[] = {
        {{{Money, 300}, {GunUpgradeShard, 4}}, 4}, {{{FighterBadge, 7}}, 2}, {{{Money, 150}}, 1}, {{{Money, 151}}, 2},
        {{{Money, 10}, {MedkitShard, 13}}, 3},     {{{Money, 50}}, 1}};
    for (const auto& [cost, gold] : cases) EXPECT_EQ(Store().GoldAmountForMissingResources(cost), gold);
}

TEST_F(ResourceManagerTest, CountsAreSummedWithoutTouchingTheRewardAndStayInRange) {
    const ResourceInfoPtr reward = Store().NewRecord(Money, 50);
    Store().AddResource(reward);
    Store().AddResource(reward);
    // A reward can be granted again, so the store must not add its own total into the record it
    // was handed.
    EXPECT_EQ(reward->Amount, 50);
    EXPECT_EQ(Store().AmountOf(Money), 100);

    Store().AddResource(Money, std::numeric_limits<int>::max());
    EXPECT_EQ(Store().AmountOf(Money), std::numeric_limits<int>::max());
    Store().AddResource(GoldBar, 3);
    Store().SubtractResource(GoldBar, 5);
    EXPECT_EQ(Store().AmountOf(GoldBar), 0);
}

TEST_F(ResourceManagerTest, EveryWayOfGrantingGearGivesSeparateItems) {
    const ResourceInfoPtr reward = Store().NewRecord(GearVest, 1, 2, 3);
    Store().AddResource(reward);
    Store().AddResource(reward);
    Store().AddResource(GearVest, 3);
    Store().AddResource(GearVest, 0);
    // Two grants of the record and a count of three make five entries; a count of zero makes none.
    EXPECT_EQ(EntriesOf(GearVest), 5);

    Store().DeleteResource(reward);
    Restart();
    EXPECT_EQ(EntriesOf(GearVest), 4);
    const ResourceInfoPtr twin = Store().GetResourceInfoOfType(GearVest);
    EXPECT_EQ(std::tuple(twin->Amount, twin->Tier, Store().GetResourceName(*twin)), std::tuple(1, 3, "Vest (V3)"));
}

TEST_F(ResourceManagerTest, LoadingClampsTiersAndLevelsAndKeepsAnUnknownVariant) {
    std::string fault;
    Records::Save("DV_ResourceSaveData", *ParseYaml(R"({ResourceSaveInfos: [
        {ResourceType: 16, Amount: 1, VariantIndex: 0, Tier: 99, Level: 99},
        {ResourceType: 17, Amount: 1, VariantIndex: 0, Tier: -1, Level: 0},
        {ResourceType: 18, Amount: 1, VariantIndex: 7, Tier: 2, Level: 3}]})",
                                                    "save", fault));
    Restart();
    // This changes the store between the restarts, so the items checked below were loaded, held
    // through a change and loaded again.
    Store().AddResource(Money, 1);
    Restart();

    const ResourceList& items = Store().Entries();
    EXPECT_EQ(items[0]->CombatPower(), items[0]->resourceVariant.GetMaxCp());
    EXPECT_EQ(std::pair(items[1]->Tier, items[1]->Level), std::pair(1, 1));
    // Nothing is clamped for a variant the game does not know.
    EXPECT_EQ(std::tuple(items[2]->resourceVariant.Index, items[2]->Tier, items[2]->Level), std::tuple(7, 2, 3));
}

}  // namespace
}  // namespace duskline
