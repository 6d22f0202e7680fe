#include "toolkit/foundations/colors.h"

#include "engine/core/format.h"
#include "engine/math/math.h"

namespace duskline {

Color Colors::GetColor(std::string_view text) {
    return ParseColor(text).value_or(GetColor(ColorType::Clear));
}

Color Colors::GetColor(ColorType type) {
    switch (type) {
        case ColorType::Red: return {1, 0, 0};
        case ColorType::Green: return {0, 1, 0};
        case ColorType::Blue: return {0, 0, 1};
        case ColorType::White: return {1, 1, 1};
        case ColorType::Black: return {0, 0, 0};
        case ColorType::Yellow: return {1, 0.92156863f, 0.015686275f};
        case ColorType::Cyan: return {0, 1, 1};
        case ColorType::Magenta: return {1, 0, 1};
        case ColorType::Grey: return {0.5f, 0.5f, 0.5f};
        default: return {0, 0, 0, 0};
    }
}

std::string Colors::HexOf(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace duskline
