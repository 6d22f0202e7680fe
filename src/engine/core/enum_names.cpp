#include "engine/core/enum_names.h"

namespace duskline {

// The signature lists each value as "space::Enum::Name", or as "(space::Enum)7" when it has no name.
std::vector<std::string_view> detail::ParseSpelling(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 3);
    signature = signature.substr(0, signature.find_last_of("}>"));
    std::vector<std::string_view> names;
    while (!signature.empty()) {
        const std::string_view value = signature.substr(0, signature.find(", "));
        const std::string_view name = value.substr(value.find_last_of(":)") + 1);
        names.push_back(name.front() >= '0' && name.front() <= '9' ? std::string_view() : name);
        signature.remove_prefix(std::min(signature.size(), value.size() + 2));
    }
    return names;
}

}  // namespace duskline
