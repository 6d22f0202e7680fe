#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duskline {

/// `Format("LEVEL {}", 4)`; never depends on the locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// At most 7 significant digits, no trailing zeros: 2.5, 100, 0.3333333.
std::string FloatText(float value);

/// Empty unless the whole text is a number in range; floats must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace duskline
