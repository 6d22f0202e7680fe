#pragma once

#include <string>
#include <typeinfo>

namespace duskline {

/// The class's name as the source spells it, without the project's namespace or a pointer's star.
std::string TypeName(const std::type_info& type);

}  // namespace duskline
