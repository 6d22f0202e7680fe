#pragma once

#include <string>

#include "engine/math/color.h"

namespace duskline {

enum class ColorType { Clear, Red, Green, Blue, White, Black, Yellow, Cyan, Magenta, Grey };

struct Colors {
    /// "#" with hex digits, or a colour's name; clear for anything else.
    static Color GetColor(std::string_view text);
    static Color GetColor(ColorType type);
    /// "RRGGBB"
    static std::string HexOf(Color color);
    /// The markup that opens a run of that colour.
    static std::string GetColorHexString(const std::string& hex) { return "<color=#" + hex + ">"; }
};

}  // namespace duskline
