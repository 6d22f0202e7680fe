#include "toolkit/foundations/number_text.h"

#include <algorithm>

#include "engine/core/format.h"

namespace duskline {

namespace {

struct Band {
    /// What one step of the last digit is worth.
    int step;
    int decimals;
    char suffix;
};

Band BandOf(int number) {
    if (number < 10'000) return {10, 2, 'K'};
    if (number < 1'000'000) return {100, 1, 'K'};
    return number < 10'000'000 ? Band{10'000, 2, 'M'} : Band{100'000, 1, 'M'};
}

std::string ShortForm(int number, bool rounded) {
    if (number < 1000) return std::to_string(number);
    const Band band = BandOf(number);
    const bool roundsUp = rounded && number % band.step * 2 >= band.step;
    std::string digits = std::to_string(number / band.step + (roundsUp ? 1 : 0));
    const std::size_t whole = digits.size() - band.decimals;
    digits.insert(whole, ".");
    if (whole > 3 && band.suffix == 'M') digits.insert(whole - 3, ",");
    return digits + band.suffix;
}

struct Span {
    explicit Span(int total)
        : hours(std::max(total, 0) / 3600), minutes(std::max(total, 0) / 60 % 60), seconds(std::max(total, 0) % 60) {}

    int hours;
    int minutes;
    int seconds;
};

std::string SpanText(const Span& span) {
    std::string text;
    for (const auto& [amount, unit] : {std::pair(span.hours, 'H'), {span.minutes, 'M'}, {span.seconds, 'S'}}) {
        if (amount > 0) text += Format("{}{}{}", text.empty() ? "" : " ", amount, unit);
    }
    return text;
}

}  // namespace

std::string ToStringShort(int number) {
    return ShortForm(number, false);
}

std::string ToStringShort(float number) {
    constexpr float largestWhole = 2147483520.0f;
    return ShortForm(static_cast<int>(std::clamp(number, -largestWhole, largestWhole)), true);
}

std::string SecondsToTimeString(int seconds) {
    Span span(seconds);
    if (span.hours > 0) span.seconds = 0;
    return SpanText(span);
}

std::string SecondsToFullTimeString(int seconds) {
    return SpanText(Span(seconds));
}

std::string SecondsToHourString(int seconds) {
    const int hours = Span(seconds).hours;
    if (hours == 0) return {};
    return Format("{} {}", hours, hours == 1 ? "HOUR" : "HOURS");
}

}  // namespace duskline
