/*
 * Checks equipping, upgrading, merging and recycling of gear, mostly by making changes, restarting
 * and comparing what comes back. Own puts a record into the store and then runs InIt, so that the
 * gear manager takes it up before a test equips it.
 */
#include "economy/gear/gears_manager.h"
#include "economy/economy_test.h"

namespace duskline {
namespace {

class GearsManagerTest : public EconomyTest {
protected:
    static GearsManager& Gear() { return *Game().gearsManager; }
    static ResourceInfoPtr Own(ResourceType type, int tier, int level) {
        const ResourceInfoPtr item = Store().NewRecord(type, 1, 0, tier, level);
        Store().AddResource(item);
        Gear().InIt();
        return item;
    }
};

TEST_F(GearsManagerTest, TheEquippedSetComesBackAsTheStoresOwnItems) {
    Gear().OnEquip(Own(GearVest, 1, 1));
    Gear().OnEquip(Own(GearBoots, 1, 1));
    // Equipping this vest replaces the first, which leaves two worn items out of three. It is
    // upgraded after being equipped, and the set must still come back with level 4.
    const ResourceInfoPtr better = Own(GearVest, 2, 3);
    Gear().OnEquip(better);
    Gear().OnUpgradeResource(better);
    const int power = Gear().GetCombatPower();

    Restart();
    ASSERT_EQ(Gear().selectedResourceInfos.size(), 2u);
    // Compares pointers, so a copy with equal values would fail. The better vest was added last,
    // hence back().
    EXPECT_EQ(Gear().GetSelectedOfType(GearVest), Store().Entries().back());
    EXPECT_EQ(Gear().GetSelectedOfType(GearVest)->Level, 4);
    EXPECT_EQ(Gear().GetCombatPower(), power);
    EXPECT_TRUE(Records::Exists("DV_GearSelectedResourceDataKey"));
}

TEST_F(GearsManagerTest, AMergeKeepsTheFirstHighestLevelAndWhatWasWorn) {
    // Two pairs share the top level 5. The first of them, boots[1], survives and rises to tier 2,
    // and it takes over the slot from boots[0], which was worn.
    const ResourceList boots{Own(GearBoots, 1, 2), Own(GearBoots, 1, 5), Own(GearBoots, 1, 5)};
    Gear().OnEquip(boots[0]);
    EXPECT_EQ(Gear().OnMergeResource(boots), boots[1]);

    Restart();
    const ResourceInfoPtr worn = Gear().GetSelectedOfType(GearBoots);
    EXPECT_EQ(Gear().allMergeableResourceInfos, ResourceList{worn});
    EXPECT_EQ(std::pair(worn->Tier, worn->Level), std::pair(2, 5));
}

TEST_F(GearsManagerTest, UpgradesAndMergesStopAtTheirLimits) {
    const ResourceVariant variant = Store().GetResourceVariant(GearHelmet, 0);
    // Already at the highest tier and level, so neither call may raise its power.
    const ResourceInfoPtr best = Own(GearHelmet, variant.MaxTier, variant.GetMaxLevel(variant.MaxTier));
    Gear().OnUpgradeResource(best);
    Gear().OnMergeResource({best, Own(GearHelmet, variant.MaxTier, 1), Own(GearHelmet, variant.MaxTier, 1)});
    EXPECT_EQ(best->CombatPower(), variant.GetMaxCp());
}

TEST_F(GearsManagerTest, RecyclingRefundsOnceAndTakesTheItemOff) {
    const ResourceInfoPtr vest = Own(GearVest, 2, 3);
    Gear().OnEquip(vest);
    Gear().OnRecycleResource(vest);
    // The item is gone by now; a second refund would double the amounts checked below.
    Gear().OnRecycleResource(vest);

    Restart();
    for (const auto& line : vest->RecycleRefund()) EXPECT_EQ(Store().AmountOf(line.resourceType), line.RequiredAmount);
    EXPECT_EQ(EntriesOf(GearVest), 0);
    EXPECT_EQ(Gear().GetCombatPower(), 0);
}

}  // namespace
}  // namespace duskline
