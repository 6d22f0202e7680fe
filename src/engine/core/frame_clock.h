#pragma once

#include "engine/core/runtime.h"

namespace duskline {

/// The numbers behind Time, in double precision so that a long run loses none.
struct FrameClock final : Service {
    static constexpr float physicsInterval = 0.02f;

    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    /// Real seconds that physics has yet to step through.
    float physicsDebt = 0;
};

}  // namespace duskline
