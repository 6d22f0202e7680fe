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

DateParts PartsOf(DateTime time) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const auto second = static_cast<int>(floor<seconds>(time - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

std::optional<DateTime> TimeOf(const DateParts& parts) {
    const auto [y, m, d, hour, minute, second] = parts;
    const year_month_day date = year(y) / m / d;
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace

DateTime DeviceClock::Now() {
    return Runtime::Current().Settings().clock();
}

DateTime DeviceClock::SystemNow() {
    const auto now = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    return DateTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

std::string FormatDateTime(DateTime time, std::string_view pattern) {
    const DateParts parts = PartsOf(time);
    std::string text;
    while (!pattern.empty()) {
        const auto token = TokenAtStart(pattern);
        const std::size_t width = token ? tokens[*token].size() : 1;
        text += token ? Format("{:0{}}", parts[*token], width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    DateParts parts{1970, 1, 1, 0, 0, 0};
    for (std::size_t at = 0; at < pattern.size();) {
        if (const auto token = TokenAtStart(pattern.substr(at))) {
            const std::string_view digits = text.substr(at, tokens[*token].size());
            if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
            parts[*token] = ParseInt(digits).value_or(0);
            at += digits.size();
        } else if (text[at] == pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    return TimeOf(parts);
}

}  // namespace duskline
