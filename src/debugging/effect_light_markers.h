#pragma once

#include "engine/engine.h"

namespace duskline {

/// Marks a light that belongs to an effect, such as the glow of a muzzle flash.
class FPS_CustomLight final : public Component {};

/// Marks an effect that lights its surroundings through a light of its own.
class FPS_UseLight final : public Component {};

}  // namespace duskline
