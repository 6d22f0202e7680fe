/*
 * Turns colour text into float channels. A leading # sends the remaining digits straight to the
 * hex parser; other text is lower-cased and looked up in a table whose hex strings go through that
 * same parser. Unknown names and malformed digits both come back as nullopt.
 */
#include "engine/math/color.h"

#include <array>
#include <charconv>
#include <map>

#include "engine/core/format.h"

namespace duskline {
namespace {

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits are read singly, more in pairs: "F80" gives 15/15, 8/15 and 0, while five
    // digits fail the remainder test.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    const std::size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) return std::nullopt;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is not hex, so stopping early rejects "1G".
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string, std::string_view> named{
        {"black", "000000"},  {"blue", "0000FF"},   {"brown", "A52A2A"}, {"clear", "00000000"}, {"cyan", "00FFFF"},
        {"gray", "808080"},   {"green", "008000"},  {"grey", "808080"},  {"lime", "00FF00"},    {"magenta", "FF00FF"},
        {"maroon", "800000"}, {"navy", "000080"},   {"olive", "808000"}, {"orange", "FFA500"},  {"purple", "800080"},
        {"red", "FF0000"},    {"silver", "C0C0C0"}, {"teal", "008080"},  {"white", "FFFFFF"},   {"yellow", "FFFF00"}};
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const auto found = named.find(ToLower(text));
    return found == named.end() ? std::nullopt : ParseHex(found->second);
}

}  // namespace duskline
