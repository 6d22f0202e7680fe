#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace duskline {

/// A malformed byte reads as the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// A character with what markup says of it.
struct Letter {
    char32_t code;
    float size;
    std::optional<Color> color;
};

/// Applies `color` and `size` tags. Anything else between angle brackets stays as text.
std::vector<Letter> ParseMarkup(std::string_view text, float size);
/// Takes tags as text.
std::vector<Letter> PlainLetters(std::string_view text, float size);

}  // namespace duskline
