/*
 * Names the ways of moving, with standing still as one.
 */
#pragma once

namespace duskline {

enum class MoveType { Walk, Run, Stationary, Crouch };

}  // namespace duskline
