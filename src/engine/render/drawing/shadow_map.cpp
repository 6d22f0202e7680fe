/*
 * Draws depth as seen from the sun into a square texture, then hands it to the programs that shade
 * with it. Update first decides whether the map it holds still serves; if not, Aim fixes the
 * centre and the matrix, and DrawCasters culls and draws with that matrix. ApplyTo and Covers read
 * the same matrix, so they describe the map of the last redraw, not the current camera.
 */
#include "engine/render/drawing/shadow_map.h"

#include "engine/render/gpu/gpu_context.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/shader.h"

namespace duskline {
namespace {

constexpr int sideTexels = 2048;
constexpr int textureUnit = 1;
/// Shares of the map's radius.
constexpr float centreAhead = 0.65f;
constexpr float keptWithin = 0.2f;

}  // namespace

ShadowMap::ShadowMap(RenderPreset preset)
    : preset(preset), texture(sideTexels, sideTexels, GpuTexture::Format::ShadowDepth), target(texture) {}

void ShadowMap::Update(const View& view, const Lighting& lighting, std::span<const MeshDraw> draws,
                       std::size_t scenery) {
    // The map reaches as far forward as the shadow distance: at 33 the radius is 33 / 1.65 = 20
    // and the centre lies 13 ahead, so the far edge is at 13 + 20 = 33.
    const float wantedRadius = lighting.shadowDistance / (1 + centreAhead);
    const Vec3 wantedCentre = view.position + view.Forward() * (wantedRadius * centreAhead);
    const bool unchanged = scenery == drawnScenery && lighting.toSun == toSun && wantedRadius == radius;
    // With a radius of 20, Low keeps its map until the wanted centre is 4 away. The other presets
    // redraw on each call, since their moving casters change without touching `scenery`.
    if (preset == RenderPreset::Low && unchanged && Distance(wantedCentre, centre) < keptWithin * radius) return;
    drawnScenery = scenery;
    radius = wantedRadius;
    // Must follow the new radius, from which it takes the texel size and the box.
    Aim(wantedCentre, lighting);

    const TargetKeeper keeper;
    const int trianglesInView = FrameDrawCounts().triangles;
    target.Bind();
    RenderTarget::ClearDepth();
    DrawCasters(draws);
    // Puts back the count from before the casters; their draw calls stay counted.
    FrameDrawCounts().triangles = trianglesInView;
}

void ShadowMap::Aim(Vec3 toward, const Lighting& lighting) {
    toSun = lighting.toSun;
    // A sun almost overhead is nearly parallel to up, which would leave the rotation undefined, so
    // forward takes its place.
    const Quat rotation = LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? axis::forward : axis::up);
    // Moving by whole texels keeps the edges of shadows from crawling.
    const float texel = 2 * radius / sideTexels;
    // Rounds in the light's own axes: with a radius of 20.48 a texel is 0.02, and 1.234 becomes 62
    // * 0.02 = 1.24.
    centre = rotation * (glm::round(Inverse(rotation) * toward / texel) * texel);
    matrix = View{.position = centre,
                  .rotation = rotation,
                  .orthographic = true,
                  .orthographicSize = radius,
                  .nearDistance = -1.5f * radius,
                  .farDistance = 1.5f * radius}
                 .Matrix();
}

void ShadowMap::DrawCasters(std::span<const MeshDraw> draws) const {
    const Frustum frustum(matrix);
    const auto shader = Asset<Shader>::Find("depth");
    for (const MeshDraw& draw : draws) {
        const bool casts = draw.castsShadow && draw.IsSolid() && (draw.isScenery || preset != RenderPreset::Low);
        if (!casts || !frustum.TouchesOrPrecedes(draw.bounds)) continue;
        // Only far sides are drawn, so that a lit face never shadows itself.
        SetDrawState(BlendMode::Opaque, DepthMode::TestAndWrite, draw.IsMirrored() ? CullMode::Back : CullMode::Front);
        const GpuProgram& program = shader->Bind(draw.boneRows.empty() ? "" : "#define SKINNED\n");
        program.Set("uViewProjection", matrix);
        draw.DrawWith(program);
    }
}

void ShadowMap::ApplyTo(const GpuProgram& program) const {
    texture.Bind(textureUnit);
    // Sent as a float because Set takes floats; it casts back to an integer for a sampler.
    program.Set("uShadowMap", float{textureUnit});
    program.Set("uShadowMatrix", matrix);
    program.Set("uShadowTexel", 1.0f / sideTexels);
    // A quarter of a texel's width in the world, so it grows with the radius.
    program.Set("uShadowOffset", 0.5f * radius / sideTexels);
}

const char* ShadowMap::Defines() const {
    return preset == RenderPreset::High ? "#define SHADOWS\n#define SOFT_SHADOWS\n" : "#define SHADOWS\n";
}

}  // namespace duskline
