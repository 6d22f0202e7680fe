#pragma once

#include "engine/platform/device.h"
#include "engine/render/graphics.h"

namespace duskline {

/// This machine's own rating; it needs a graphics context.
DeviceRating MeasureDevice();
/// A device that the game would give that quality.
DeviceRating TypicalDevice(RenderPreset quality);

}  // namespace duskline
