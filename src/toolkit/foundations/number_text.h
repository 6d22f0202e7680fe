#pragma once

#include <string>

namespace duskline {

/// 999, 1.23K, 12.3K, 1.23M, 1,234.5M; the digits that are left out are cut off.
std::string ToStringShort(int number);
/// The same for the number's whole part, but rounded to the digits shown.
std::string ToStringShort(float number);

// Hours are not folded into days, so a day reads "24H"; nothing is left of a span of 0 or less.

/// "2H 5M", "2M 5S", "9S".
std::string SecondsToTimeString(int seconds);
/// "1H 2M 5S": with the seconds beside the hours too.
std::string SecondsToFullTimeString(int seconds);
/// "1 HOUR", "5 HOURS"; empty below an hour.
std::string SecondsToHourString(int seconds);

}  // namespace duskline
