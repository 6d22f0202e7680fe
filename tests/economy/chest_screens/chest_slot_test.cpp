/*
 * Pins down two functions behind the chest screens with tables of seconds: the price of opening at
 * once and the text for an unlock time.
 */
#include "economy/chest_screens/chest_slot.h"
#include "economy/chest_screens/chest_info_panel.h"

#include <gtest/gtest.h>

namespace duskline {
namespace {

TEST(ChestSlotTest, ThePriceFallsWithTheTimerAndRoundsUp) {
    // 40 is the ceiling even with more than 7200 seconds left, and 1 is the floor at zero.
    const std::pair<int, int> secondsAndPrices[] = {{9000, 40}, {7200, 40}, {1800, 11}, {1, 2}, {0, 1}};
    for (const auto& [seconds, price] : secondsAndPrices) EXPECT_EQ(OpenNowPrice(40, seconds, 7200), price) << seconds;
}

// The remote chest times need not be whole hours.
TEST(ChestInfoPanelTest, TheStartButtonAlwaysSaysHowLong) {
    // Seconds are dropped once hours show, and hours keep counting past a day.
    const std::pair<int, std::string> secondsAndTexts[] = {
        {3600, "1 HOUR"}, {7200, "2 HOURS"},   {5400, "1H 30M"},     {2700, "45M"},        {90, "1M 30S"},
        {1, "1S"},        {86'399, "23H 59M"}, {86'400, "24 HOURS"}, {90'000, "25 HOURS"}, {91'800, "25H 30M"}};
    for (const auto& [seconds, text] : secondsAndTexts) EXPECT_EQ(UnlockTimeText(seconds), text) << seconds;
}

}  // namespace
}  // namespace duskline
