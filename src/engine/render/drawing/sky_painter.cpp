#include "engine/render/drawing/sky_painter.h"

#include "engine/core/game_time.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/material.h"
#include "engine/render/noise.h"

namespace duskline {
namespace {

constexpr int cloudSide = 256;

/// Three octaves of noise that tile.
std::vector<std::uint8_t> CloudPixels() {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < cloudSide * cloudSide; ++i) {
        const Vec2 at = Vec2(i % cloudSide, i / cloudSide) / float{cloudSide};
        const auto octave = [at](int cells) {
            const Vec2 scaled = at * static_cast<float>(cells);
            return SmoothNoise(scaled.x, scaled.y, cells);
        };
        pixels.push_back(static_cast<std::uint8_t>(255 * (0.6f * octave(9) + 0.28f * octave(23) + 0.12f * octave(55))));
    }
    return pixels;
}

}  // namespace

SkyPainter::SkyPainter()
    : clouds(cloudSide, cloudSide, GpuTexture::Format::Red, CloudPixels().data()),
      screen(sizeof(Vec2), {{VertexAttribute::Type::Float, 2, 0}}) {
    clouds.Repeat();
    const std::vector<Vec2> corners{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    screen.Upload(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
}

void SkyPainter::Paint(const Material& sky, View view, const Lighting& lighting) const {
    view.orthographic = false;
    const GpuProgram& program = sky.Bind();
    lighting.ApplyTo(program, view);
    program.Set("uRight", view.rotation * axis::right * view.HalfExtent(1).x);
    program.Set("uUp", view.rotation * axis::up * view.HalfExtent(1).y);
    program.Set("uSeconds", Time::Now());
    clouds.Bind();
    SetDrawState(BlendMode::Opaque, DepthMode::Test, CullMode::Off);
    screen.Draw();
}

}  // namespace duskline
