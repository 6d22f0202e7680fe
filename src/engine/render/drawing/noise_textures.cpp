/*
 * Computes two square, repeating one-channel textures on the processor, by calling a value
 * function for each pixel and storing the result as a byte.
 */
#include "engine/render/drawing/noise_textures.h"

#include <vector>

#include "engine/render/noise.h"

namespace duskline {
namespace {

constexpr int side = 256;

/// Noise with that many features across the texture.
float Octave(Vec2 at, int cells) {
    const Vec2 scaled = at * static_cast<float>(cells);
    return SmoothNoise(scaled.x, scaled.y, cells);
}

float Cloud(Vec2 at) {
    // The weights add up to 1, so the sum stays within the range of a single octave.
    return 0.58f * Octave(at, 9) + 0.28f * Octave(at, 23) + 0.14f * Octave(at, 57);
}

float Grain(Vec2 at) {
    const float blotch = Cloud(at), speck = Octave(at, 128);
    // Makes three flat levels with short slopes between: -1 below 0.38, 0 from 0.41 to 0.58, and 1
    // above 0.61.
    const float terraces = glm::smoothstep(0.38f, 0.41f, blotch) + glm::smoothstep(0.58f, 0.61f, blotch) - 1;
    // With noise from 0 to 1, the extremes are 0.01 and 0.99, so clamping cuts nothing off.
    return 0.5f + 0.17f * terraces + 0.14f * (speck - 0.5f) + (speck > 0.96f ? 0.25f : 0) - (speck < 0.05f ? 0.25f : 0);
}

std::unique_ptr<GpuTexture> Tiled(float (*value)(Vec2)) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < side * side; ++i) {
        pixels.push_back(static_cast<std::uint8_t>(255 * Clamp01(value(Vec2(i % side, i / side) / float{side}))));
    }
    auto texture = std::make_unique<GpuTexture>(side, side, GpuTexture::Format::Red, pixels.data());
    texture->Repeat();
    return texture;
}

}  // namespace

std::unique_ptr<GpuTexture> CloudTexture() {
    return Tiled(Cloud);
}

std::unique_ptr<GpuTexture> GrainTexture() {
    auto texture = Tiled(Grain);
    texture->BuildMipmaps();
    return texture;
}

}  // namespace duskline
