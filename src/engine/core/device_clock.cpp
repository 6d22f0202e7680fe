#include "engine/core/device_clock.h"

#include <array>
#include <ctime>

#include "engine/core/format.h"
#include "engine/core/runtime.h"

namespace duskline {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 6> tokens{"yyyy", "MM", "dd", "HH", "mm", "ss"};
/// In the order of the tokens.
using DateParts = std::array<int, tokens.size()>;

std::optional<std::size_t> TokenAtStart(std::string_view pattern) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (pattern.starts_with(tokens[i])) return i;
    }
    return std::nullopt;
}

// The civil calendar by whole days from 1 January 1970, for any year that the clock can reach: the standard one
// stops at the year 32767.
constexpr std::int64_t daysPerEra = 146097;  // 400 years
/// A hundred million years, well within what a count of milliseconds holds.
constexpr std::size_t maxYearDigits = 8;

bool IsLeapYear(std::int64_t y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int DaysInMonth(std::int64_t y, int m) {
    constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : lengths[static_cast<std::size_t>(m - 1)];
}

/// The year, month and day of a count of days since 1970-01-01.
std::array<std::int64_t, 3> CivilDate(std::int64_t dayCount) {
    const std::int64_t z = dayCount + 719468;
    const std::int64_t era = (z >= 0 ? z : z - daysPerEra + 1) / daysPerEra;
    const std::int64_t dayOfEra = z - era * daysPerEra;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

std::int64_t DayCount(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * daysPerEra + dayOfEra - 719468;
}

DateParts PartsOf(DateTime time) {
    const local_days midnight = floor<days>(time);
    const auto [y, m, d] = CivilDate(midnight.time_since_epoch().count());
    const auto second = static_cast<int>(floor<seconds>(time - midnight).count());
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d),
            second / 3600,       second / 60 % 60,    second % 60};
}

std::optional<DateTime> TimeOf(const DateParts& parts) {
    const auto [y, m, d, hour, minute, second] = parts;
    if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return local_days(days(DayCount(y, m, d))) + hours(hour) + minutes(minute) + seconds(second);
}

/// A year has at least four digits, and a minus sign before the year 0.
std::string YearText(int y) {
    return Format("{}{:04}", y < 0 ? "-" : "", std::abs(static_cast<std::int64_t>(y)));
}

/// The year's digits, with its sign: all that the text has beyond what the rest of the pattern needs.
std::optional<int> ReadYear(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (text.size() < 4 || text.size() > maxYearDigits ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int y = ParseInt(text).value_or(0);
    return negative ? -y : y;
}

}  // namespace

DateTime DeviceClock::Now() {
    return Runtime::Current().Settings().clock();
}

DateTime DeviceClock::SystemNow() {
    // Read in seconds: the standard clock counts nanoseconds, which run out in the year 2262.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return DateTime(seconds(now.tv_sec + local.tm_gmtoff) + floor<milliseconds>(nanoseconds(now.tv_nsec)));
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
    const DateParts parts = PartsOf(time);
    std::string text;
    while (!pattern.empty()) {
        const auto token = TokenAtStart(pattern);
        const std::size_t width = token ? tokens[*token].size() : 1;
        if (!token) {
            text += pattern.front();
        } else {
            text += *token == 0 ? YearText(parts[0]) : Format("{:0{}}", parts[*token], width);
        }
        pattern.remove_prefix(width);
    }
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view pattern) {
    // Only the year may be longer than its token.
    if (text.size() < pattern.size()) return std::nullopt;
    std::size_t yearExtra = text.size() - pattern.size();
    DateParts parts{1970, 1, 1, 0, 0, 0};
    std::size_t read = 0;
    for (std::size_t at = 0; at < pattern.size();) {
        const auto token = TokenAtStart(pattern.substr(at));
        if (!token) {
            if (read >= text.size() || text[read] != pattern[at]) return std::nullopt;
            ++read, ++at;
            continue;
        }
        const std::size_t width = tokens[*token].size() + (*token == 0 ? std::exchange(yearExtra, 0) : 0);
        const std::string_view digits = text.substr(read, width);
        if (*token == 0) {
            const auto y = ReadYear(digits);
            if (!y) return std::nullopt;
            parts[0] = *y;
        } else {
            if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
            parts[*token] = ParseInt(digits).value_or(0);
        }
        read += width;
        at += tokens[*token].size();
    }
    if (read != text.size()) return std::nullopt;
    return TimeOf(parts);
}

}  // namespace duskline
