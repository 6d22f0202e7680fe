#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace duskline {

/// A local date and time, with no zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The device's wall clock, which the player can move either way.
class DeviceClock {
public:
    static DateTime Now();
    /// The machine's own local time, whatever clock the runtime was handed.
    static DateTime SystemNow();
};

/// Patterns use yyyy, MM, dd, HH, mm and ss; anything else stands for itself. A year has four digits or more, as it
/// needs, and a minus sign before the year 0.
std::string FormatDateTime(DateTime time, std::string_view pattern = "MM/dd/yyyy HH:mm:ss");
/// Empty unless the text matches the pattern and names a real date.
std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view pattern = "MM/dd/yyyy HH:mm:ss");

}  // namespace duskline
