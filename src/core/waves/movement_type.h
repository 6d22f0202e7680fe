#pragma once

namespace duskline {

/// A zombie's gait.
enum class MovementType { Walk, FastWalk, Run };

}  // namespace duskline
