/*
 * Checks the display order of gear and the search for a mergeable group on bare records, with no
 * game started.
 */
#include "economy/gear/gear_rules.h"

#include <gtest/gtest.h>

namespace duskline {
namespace {

using enum ResourceType;

ResourceInfoPtr Item(ResourceType type, int variant, int tier, int level) {
    auto item = std::make_shared<ResourceInfo>(ResourceInfo{type, 1, tier, level});
    item->resourceVariant.Index = variant;
    return item;
}

TEST(GearRules, OrdersByKindThenBestVariantTierAndLevelAndKeepsTiesAsOwned) {
    // Written in the expected order: variant 1 at tier 1 precedes variant 0 at tier 2, and tier 2
    // at level 1 precedes tier 1 at level 5.
    const ResourceList shown = {Item(GearBoots, 1, 1, 1), Item(GearBoots, 0, 2, 1), Item(GearBoots, 0, 1, 5),
                                Item(GearBoots, 0, 1, 1), Item(GearBoots, 0, 1, 1), Item(GearVest, 2, 3, 9)};
    // Pointers are compared, so the two equal boots must keep their given order.
    EXPECT_EQ(InDisplayOrder({shown[5], shown[3], shown[2], shown[4], shown[1], shown[0]}), shown);
}

TEST(GearRules, AMergeNeedsThreeOfOneKindVariantAndTierAtAnyLevel) {
    const ResourceInfoPtr item = Item(GearVest, 1, 2, 1);
    // The same item fills two places, so the third alone decides.
    const auto mergesWith = [&](ResourceInfoPtr third) { return HasMergeGroup({item, item, third}, *item); };
    EXPECT_TRUE(mergesWith(Item(GearVest, 1, 2, 7)));
    EXPECT_FALSE(mergesWith(Item(GearBoots, 1, 2, 1)));
    EXPECT_FALSE(mergesWith(Item(GearVest, 0, 2, 1)));
    EXPECT_FALSE(mergesWith(Item(GearVest, 1, 3, 1)));
}

}  // namespace
}  // namespace duskline
