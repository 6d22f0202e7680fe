/*
 * Turns UTF-8 text into letters that carry a size and an optional colour, and characters back into
 * UTF-8. ParseMarkup cuts the text into pieces: MarkupState either takes a piece as a tag, which
 * changes its stacks, or appends it as letters with the values on top of them. PlainLetters goes
 * straight to appending, so its letters get the base size and no colour.
 */
#include "engine/ui/text/markup.h"

#include <bit>
#include <charconv>

namespace duskline {
namespace {

constexpr char32_t replacement = 0xFFFD;

// Sizes and colours have separate stacks, so their tags may overlap. The bottom entries, the base
// size and no colour, are never popped, as Append reads the top unchecked.
class MarkupState {
public:
    explicit MarkupState(float size) : sizes{size} {}

    /// False when it is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag.starts_with("color=")) return OpenColor(ValueOf(tag));
        return tag.starts_with("size=") && OpenSize(ValueOf(tag));
    }

    void Append(std::string_view text, std::vector<Letter>& letters) const {
        for (char32_t code : DecodeUtf8(text)) letters.push_back({code, sizes.back(), colors.back()});
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        return value.size() > 1 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing open changes nothing but is still swallowed.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    bool OpenColor(std::string_view value) {
        const auto color = ParseColor(value);
        if (color) colors.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        float number = 0;
        std::from_chars(value.data(), value.data() + value.size(), number);
        // An unreadable number stays 0 and fails here, as do negatives and NaN; the tag then shows
        // as text.
        if (!(number > 0)) return false;
        // A percentage is of the base size, not of the enclosing tag's: with a base of 40, 80%
        // gives 32 at any depth.
        sizes.push_back(value.ends_with('%') ? sizes.front() * number / 100 : number);
        return true;
    }

    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the character, which is then read as a lead
        // itself. The bytes C3 A9 give 3 << 6 | 0x29, which is 0xE9.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3F);
        characters += length == 0 || (length > 1 && length <= 4 && read == length) ? code : replacement;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : characters) {
        // 0xE9 needs one following byte, 0x20AC two.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(leads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

std::vector<Letter> ParseMarkup(std::string_view text, float size) {
    MarkupState state(size);
    std::vector<Letter> letters;
    while (!text.empty()) {
        const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
        const bool isTag = end != text.npos && state.Apply(text.substr(1, end - 1));
        // Searching from 1 takes a '<' that opens no tag as text, so the loop always moves on, and
        // a real tag after it is still found.
        const std::size_t length = isTag ? end + 1 : std::min(text.find('<', 1), text.size());
        if (!isTag) state.Append(text.substr(0, length), letters);
        text.remove_prefix(length);
    }
    return letters;
}

std::vector<Letter> PlainLetters(std::string_view text, float size) {
    std::vector<Letter> letters;
    MarkupState(size).Append(text, letters);
    return letters;
}

}  // namespace duskline
