#pragma once

namespace duskline {

enum class ZoneType { ZOMBIE, HUMAN };

}  // namespace duskline
