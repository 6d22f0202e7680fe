/*
 * Checks the state that DecideRequirement picks from three flags: a locked item gives Lock even
 * when selected, an unlocked one gives Equip until it is selected, and then Upgrade or Max.
 */
#include <gtest/gtest.h>

#include "lobby/widgets/requirement_state.h"

namespace duskline {
namespace {

TEST(RequirementState, EveryScreenOffersTheSameForAGunOrAWayfarer) {
    using enum RequirementType;
    const struct {
        bool isUnlocked, isSelected, isFullyUpgraded;
        RequirementState expected;
    } cases[] = {
        {false, false, false, {Lock}},      {false, true, false, {Lock}},   {true, false, false, {Equip}},
        {true, false, true, {Equip, true}}, {true, true, false, {Upgrade}}, {true, true, true, {Max, true}},
    };
    for (const auto& each : cases) {
        // The flags are added to the message because all cases share this one expectation.
        EXPECT_EQ(DecideRequirement(each.isUnlocked, each.isSelected, each.isFullyUpgraded), each.expected)
            << each.isUnlocked << each.isSelected << each.isFullyUpgraded;
    }
}

}  // namespace
}  // namespace duskline
