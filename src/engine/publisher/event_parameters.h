#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace duskline {

using EventValue = std::variant<int, std::string>;

/// The parameters of an analytics event, in the order they are sent: `{{"level", 4}, {"gun", "mp5"}}`.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

}  // namespace duskline
