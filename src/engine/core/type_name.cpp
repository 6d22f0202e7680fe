/*
 * Asks the C++ ABI to demangle a type's name and strips the unwanted parts from it, falling back
 * to the raw name when demangling fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace duskline {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so the buffer must be released with free.
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = spelled ? spelled.get() : type.name();
    for (const std::string_view noise : {"duskline::", "(anonymous namespace)::", "*"}) {
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise)) name.erase(at, noise.size());
    }
    return name;
}

}  // namespace duskline
