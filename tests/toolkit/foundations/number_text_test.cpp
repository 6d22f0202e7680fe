/*
 * Pins down how numbers and time spans become short text. Tables fix the chosen forms and the
 * values on either side of each change of unit. A small parser then turns countdown texts back
 * into seconds, so that a whole range can be checked without listing its texts.
 */
#include "toolkit/foundations/number_text.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

TEST(NumberTextTest, WholeNumbersAreCutOffAndFloatsRounded) {
    // The columns are the number, its text as an int and its text as a float. 1236 is 1.236
    // thousand: cut to 1.23K, rounded to 1.24K. Rounding does not change the unit or the count of
    // decimals, hence 10.00K for 9999 and 1000.0K for 999'999.
    const std::tuple<int, std::string, std::string> cases[] = {{-5, "-5", "-5"},
                                                               {999, "999", "999"},
                                                               {1000, "1.00K", "1.00K"},
                                                               {1236, "1.23K", "1.24K"},
                                                               {9999, "9.99K", "10.00K"},
                                                               {10'000, "10.0K", "10.0K"},
                                                               {999'999, "999.9K", "1000.0K"},
                                                               {1'000'000, "1.00M", "1.00M"},
                                                               {10'000'000, "10.0M", "10.0M"},
                                                               {1'234'567'890, "1,234.5M", "1,234.6M"}};
    for (const auto& [number, cut, rounded] : cases) {
        EXPECT_EQ(ToStringShort(number), cut);
        EXPECT_EQ(ToStringShort(static_cast<float>(number)), rounded);
    }
    // Below a thousand a float is cut as well, not rounded to 1000.
    EXPECT_EQ(ToStringShort(999.9f), "999");
}

TEST(NumberTextTest, SpansKeepAllTheirHoursAndDropEmptyUnits) {
    // The columns are the seconds, the brief text, the full text and the hours alone. From an hour
    // up the brief text leaves out seconds, so 3605 gives 1H but 1H 5S in full.
    const std::tuple<int, std::string, std::string, std::string> cases[] = {
        {-3, "", "", ""},
        {9, "9S", "9S", ""},
        {125, "2M 5S", "2M 5S", ""},
        {3605, "1H", "1H 5S", "1 HOUR"},
        {7505, "2H 5M", "2H 5M 5S", "2 HOURS"},
        {86'399, "23H 59M", "23H 59M 59S", "23 HOURS"},
        {86'400, "24H", "24H", "24 HOURS"},
        {90'061, "25H 1M", "25H 1M 1S", "25 HOURS"},
        {30 * 86'400, "720H", "720H", "720 HOURS"}};
    for (const auto& [seconds, brief, full, hours] : cases) {
        EXPECT_EQ(SecondsToTimeString(seconds), brief) << seconds;
        EXPECT_EQ(SecondsToFullTimeString(seconds), full) << seconds;
        EXPECT_EQ(SecondsToHourString(seconds), hours) << seconds;
    }
}

// Reads "25H 1M 1S" back into seconds.
int SecondsIn(const std::string& text) {
    int total = 0;
    int amount = 0;
    for (const char c : text) {
        // Digits build up from the left: 2, then 2 * 10 + 5 = 25. Spaces match neither test, and
        // an empty text gives 0.
        if (c >= '0' && c <= '9') amount = amount * 10 + (c - '0');
        if (c == 'H' || c == 'M' || c == 'S') {
            total += amount * (c == 'H' ? 3600 : c == 'M' ? 60 : 1);
            amount = 0;
        }
    }
    return total;
}

// Timers run up to a day, and a remote setting may ask for longer: no span may lose a part.
TEST(NumberTextTest, EveryCountdownUpToTwoDaysReadsBackWhole) {
    for (int seconds = 0; seconds <= 2 * 86'400; ++seconds) {
        ASSERT_EQ(SecondsIn(SecondsToFullTimeString(seconds)), seconds);
        // Whole division drops the seconds that the brief text leaves out: 3605 / 60 * 60 is 3600.
        ASSERT_EQ(SecondsIn(SecondsToTimeString(seconds)), seconds >= 3600 ? seconds / 60 * 60 : seconds);
    }
}

}  // namespace
}  // namespace duskline
