#pragma once

#include "engine/engine.h"

namespace duskline {

/// Blinks three times and ends hidden.
Routine BlinkHighlight(Ref<Transform> highlight);

}  // namespace duskline
