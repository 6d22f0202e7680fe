#pragma once

namespace duskline {

/// Why a blast went off: by itself on reaching its goal, which alone hurts the player, or set off by something else.
enum class DestroyType { Self, Other, ThrowByPlayer };

}  // namespace duskline
