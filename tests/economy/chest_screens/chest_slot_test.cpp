#include "economy/chest_screens/chest_slot.h"

#include <gtest/gtest.h>

namespace duskline {
namespace {

TEST(ChestSlotTest, ThePriceFallsWithTheTimerAndRoundsUp) {
    const std::pair<int, int> secondsAndPrices[] = {{9000, 40}, {7200, 40}, {1800, 11}, {1, 2}, {0, 1}};
    for (const auto& [seconds, price] : secondsAndPrices) EXPECT_EQ(OpenNowPrice(40, seconds, 7200), price) << seconds;
}

}  // namespace
}  // namespace duskline
