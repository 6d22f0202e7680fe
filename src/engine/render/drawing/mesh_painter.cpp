#include "engine/render/drawing/mesh_painter.h"

#include "engine/render/baked_light.h"
#include "engine/render/drawing/shadow_map.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

constexpr int mostLamps = 4;
/// The share of a spot light's cone that is at full strength.
constexpr float spotCore = 0.55f;
/// How far an outline is pushed behind its model, as a share of the model's size and in metres at most.
constexpr float outlinePushShare = 0.15f;
constexpr float outlinePushLimit = 0.6f;

std::string SkinDefine(const MeshDraw& draw) {
    return draw.boneRows.empty() ? "" : "#define SKINNED\n";
}

std::string LampDefines(std::size_t count, bool perVertex) {
    return "#define LAMPS " + std::to_string(count) + "\n" + (perVertex ? "#define LAMPS_PER_VERTEX\n" : "");
}

/// A lamp that lights nothing: black, and far out of its reach of everything.
constexpr std::array<Vec4, 3> darkLamp{Vec4(0, 1e6f, 0, 1), Vec4(0), Vec4(0, -1, 0, 1)};

std::array<Vec4, 3> Packed(const Light& lamp) {
    const Ref<Transform> place = lamp.GetTransform();
    const bool spot = lamp.kind == Light::Kind::Spot;
    const float edge = std::cos(Radians(lamp.angle / 2));
    const float coneScale = spot ? 1 / std::max(std::cos(Radians(spotCore * lamp.angle / 2)) - edge, 1e-4f) : 0;
    return {Vec4(place->Position(), 1 / (lamp.range * lamp.range)), Vec4(Radiance(lamp), coneScale),
            Vec4(place->Forward(), spot ? -edge * coneScale : 1)};
}

/// Where a figure takes its light: about the height of its chest, however tall or low its box.
Vec3 ProbePoint(const Bounds& bounds) {
    const Vec3 centre = bounds.Centre();
    return {centre.x, std::min(centre.y, bounds.min.y + 1.2f), centre.z};
}

/// False only when the box lies wholly outside a spot light's cone, where it gives no light.
bool InCone(const Light& lamp, const Bounds& bounds) {
    if (lamp.kind != Light::Kind::Spot) return true;
    const Ref<Transform> place = lamp.GetTransform();
    const Vec3 toCentre = bounds.Centre() - place->Position();
    const float along = Dot(toCentre, place->Forward());
    const float across = std::sqrt(std::max(Dot(toCentre, toCentre) - along * along, 0.0f));
    const float half = Radians(std::min(lamp.angle, 179.0f) / 2);
    // How far the box's centre is outside the cone's side, which its corners are no farther from than half its size.
    return std::cos(half) * across - std::sin(half) * along <= Length(bounds.Size()) / 2;
}

}  // namespace

MeshPainter::MeshPainter(const View& view, const Lighting& lighting, const ShadowMap* shadows, float opacity)
    : view(view),
      lighting(lighting),
      shadows(shadows),
      opacity(opacity),
      usualMaterial(Asset<Material>::Find("surface")) {}

void MeshPainter::Paint(const MeshDraw& draw) const {
    const Material& material = draw.material ? *draw.material : *usualMaterial;
    std::vector<Vec4> lamps = LampsOn(draw);
    const bool shadowed = shadows && draw.IsSolid() && shadows->Covers(draw.bounds);
    std::string defines = SkinDefine(draw) + (shadowed ? shadows->Defines() : "");
    if (draw.isScenery && draw.IsSolid() && lighting.grain) {
        defines += "#define GRAIN\n";
        lighting.grain->Bind();
    }
    // Lit per pixel, a lamp would cost Low a good share of its frame wherever it shines on the walls and floors that
    // fill the picture; their pools of light are broad and soft enough to be found at their corners.
    const bool perVertex = draw.merged && Use<Graphics>().preset == RenderPreset::Low;
    if (perVertex) {
        // A program is compiled in the middle of a frame, and in software drawing holds about a megabyte from its first
        // draw on, for as long as the game runs. So scenery that fewer lamps reach than a program made already for
        // more, as a chunk does when the flashlight turns away from it, is drawn by that one, its spare lamps dark:
        // they add nothing anywhere, and cost little, a few sums at each vertex and a colour more carried to its
        // pixels.
        const auto made = [&](std::size_t count) {
            return material.shader->HasCompiled(count == 0 ? defines : defines + LampDefines(count, true));
        };
        const std::size_t reaching = lamps.size() / 3;
        std::size_t count = reaching;
        while (!made(count) && count < mostLamps) ++count;
        if (!made(count)) count = reaching;
        while (lamps.size() < 3 * count) std::ranges::copy(darkLamp, std::back_inserter(lamps));
    }
    if (!lamps.empty()) {
        defines += LampDefines(lamps.size() / 3, perVertex);
        if (!perVertex) ++FrameDrawCounts().litPerPixel;
    }

    const GpuProgram& program = material.Bind(draw.properties, defines);
    lighting.ApplyTo(program, view);
    // Merged scenery carries its baked light in its vertices.
    const BakedSample probe =
        lighting.fromProbes && !draw.merged ? Use<BakedLight>().ProbeAt(ProbePoint(draw.bounds)) : BakedSample{};
    program.Set("uBaked", Vec2(probe.sky, probe.sun));
    if (material.blend == BlendMode::Additive) program.Set("uFogColor", Vec3());
    if (shadowed) shadows->ApplyTo(program);
    program.SetArray("uLamps", lamps);
    const bool fading = opacity < 1 && draw.IsSolid();
    if (opacity < 1) program.Set("_Color", material.Value("_Color", draw.properties) * Vec4(1, 1, 1, opacity));
    SetDrawState(fading ? BlendMode::Premultiplied : material.blend,
                 draw.IsSolid() ? DepthMode::TestAndWrite : DepthMode::Test,
                 draw.IsMirrored() ? CullMode::Front : CullMode::Back);
    draw.DrawWith(program);
}

void MeshPainter::PaintOutline(const MeshDraw& draw, Color color, float pixels) const {
    if (color.a <= 0 || pixels <= 0) return;
    const GpuProgram& program = Asset<Shader>::Find("outline")->Bind(SkinDefine(draw));
    lighting.ApplyTo(program, view);
    program.Set("uColor", color.WithAlpha(color.a * opacity));
    program.Set("uWidth", 2 * pixels / view.size);
    program.Set("uPush", std::min(outlinePushShare * Length(draw.bounds.Size()), outlinePushLimit));
    SetDrawState(BlendMode::Premultiplied, DepthMode::TestAndWrite,
                 draw.IsMirrored() ? CullMode::Back : CullMode::Front);
    draw.DrawWith(program);
}

std::vector<Vec4> MeshPainter::LampsOn(const MeshDraw& draw) const {
    const auto strength = [&draw](const Light* lamp) {
        const float reach = 1 - draw.bounds.DistanceTo(lamp->GetTransform()->Position()) / lamp->range;
        return lamp->layers.Contains(draw.layer) && InCone(*lamp, draw.bounds) ? lamp->intensity * reach : 0;
    };
    std::vector<const Light*> near;
    std::ranges::copy_if(lighting.lamps, std::back_inserter(near),
                         [&](const Light* lamp) { return strength(lamp) > 0; });
    std::ranges::stable_sort(near, std::greater(), strength);
    near.resize(std::min<std::size_t>(near.size(), std::clamp(Use<Graphics>().lampLimit, 0, mostLamps)));

    std::vector<Vec4> packed;
    for (const Light* lamp : near) std::ranges::copy(Packed(*lamp), std::back_inserter(packed));
    return packed;
}

}  // namespace duskline
