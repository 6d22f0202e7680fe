#pragma once

#include <memory>

#include "engine/render/gpu/gpu_texture.h"

namespace duskline {

// Both have one channel, centred on a half, and tile.

std::unique_ptr<GpuTexture> CloudTexture();
/// Blotches and specks that keep a large face from looking bare.
std::unique_ptr<GpuTexture> GrainTexture();

}  // namespace duskline
