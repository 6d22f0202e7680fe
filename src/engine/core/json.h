#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duskline {

/// The text in quotes, escaped.
std::string JsonString(std::string_view text);
/// The values are JSON already.
std::string JsonList(const std::vector<std::string>& values);
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace duskline
