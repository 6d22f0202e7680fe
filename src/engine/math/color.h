#pragma once

#include <optional>
#include <string_view>

namespace duskline {

/// Channels in 0..1, as authored (sRGB), with straight alpha. Opaque white unless told.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour's name.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace duskline
