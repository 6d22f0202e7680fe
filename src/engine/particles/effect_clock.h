#pragma once

#include "engine/core/runtime.h"

namespace duskline {

/// Advances every live emitter and trail, once the frame's moves are made.
class EffectClock final : public Service {
    void Step(Phase phase) override;
};

}  // namespace duskline
