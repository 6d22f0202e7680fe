/*
 * Builds JSON text from the inside out: values are encoded first, then joined by JsonList or
 * JsonObject, which insert them unchecked.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

namespace duskline {

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            quoted += {'\\', letter};
        } else if (letter == '\n') {
            quoted += "\\n";
        } else if (static_cast<unsigned char>(letter) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            quoted += letter;
        }
    }
    return quoted + '"';
}

std::string JsonList(const std::vector<std::string>& values) {
    return fmt::format("[{}]", fmt::join(values, ", "));
}

std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::string> members;
    for (const auto& [key, value] : entries) members.push_back(JsonString(key) + ": " + value);
    // Doubled braces print as single ones, leaving the middle pair as the placeholder.
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

}  // namespace duskline
