/*
 * Turns numbers into text and back, and trims, splits and changes the case of strings, with failed
 * parsing reported as an empty optional.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace duskline {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // from_chars takes a minus but no plus, so "+5" loses its sign here. "+-5" keeps it and is
    // refused, where stripping would have let it through as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so "12x" fails on the end check.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

}  // namespace

std::string FloatText(float value) {
    // Negative zero equals 0 too, and so never prints as "-0".
    return value == 0 ? "0" : Format("{:.7g}", value);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // For blank text, substr would throw on this position.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if nothing: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace duskline
