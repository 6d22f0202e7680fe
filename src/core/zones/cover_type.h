#pragma once

namespace duskline {

enum class CoverType { Low, High, None };
enum class CoverState { None, Free, InUse };
/// The side that a body leans out to.
enum class ShoulderType { Right, Left };

}  // namespace duskline
