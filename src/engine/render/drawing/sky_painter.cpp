/*
 * Paints the sky as one rectangle over the whole target, with the view's axes given to the
 * material's program to tell directions apart. The rectangle is uploaded once and only uniforms
 * change from call to call.
 */
#include "engine/render/drawing/sky_painter.h"

#include "engine/core/game_time.h"
#include "engine/render/drawing/noise_textures.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/material.h"

namespace duskline {
SkyPainter::SkyPainter() : clouds(CloudTexture()), screen(sizeof(Vec2), {{VertexAttribute::Type::Float, 2, 0}}) {
    const std::vector<Vec2> corners{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    screen.Upload(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 2, 3});
}

void SkyPainter::Paint(const Material& sky, View view, const Lighting& lighting) const {
    // Alters only this copy, so an orthographic camera still gets a sky with perspective.
    view.orthographic = false;
    const GpuProgram& program = sky.Bind();
    // Comes after the material's Bind, because uniforms go to the program in use.
    lighting.ApplyTo(program, view);
    program.Set("uRight", view.rotation * axis::right * view.HalfExtent(1).x);
    program.Set("uUp", view.rotation * axis::up * view.HalfExtent(1).y);
    program.Set("uSeconds", Time::Now());
    clouds->Bind();
    // Tests depth without writing it, so what is drawn later is not held back by the sky.
    SetDrawState(BlendMode::Opaque, DepthMode::Test, CullMode::Off);
    screen.Draw();
}

}  // namespace duskline
