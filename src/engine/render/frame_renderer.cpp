/*
 * Draws a whole frame in two stages: the cameras' 3D picture, perhaps at another size or with
 * several samples, then the overlays at full size. Each public way of drawing runs Draw first and
 * differs only in what becomes of the finished frame. Targets are kept between frames and replaced
 * when their size or needs change.
 */
#include "engine/render/frame_renderer.h"

#include "engine/camera/camera.h"
#include "engine/render/drawing/scene_pass.h"
#include "engine/render/gpu/opaque_copy.h"
#include "engine/render/live_list.h"

namespace duskline {
namespace {

constexpr int antiAliasingSamples = 4;
/// Beyond this many pixels, Low draws a smaller 3D picture and stretches it.
constexpr float lowPixelBudget = 800'000;

// Any reference to the old target dangles once this replaces it, so callers fetch it anew each
// frame.
RenderTarget& Fitted(std::unique_ptr<RenderTarget>& target, int width, int height, int samples) {
    if (!target || !target->Is(width, height, samples)) target = std::make_unique<RenderTarget>(width, height, samples);
    return *target;
}

}  // namespace

FrameRenderer::FrameRenderer() = default;

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::DrawToWindow() {
    Draw();
    frame->CopyToWindow();
}

void FrameRenderer::DrawOffscreen() {
    Draw();
    FinishDrawing();
}

Picture FrameRenderer::Capture() {
    Draw();
    Picture picture = frame->Read();
    // Pixels are four bytes with alpha last; blending can leave alpha below full, which would make
    // the picture see-through.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void FrameRenderer::DrawHosted(std::span<Renderer* const> renderers, const View& view, float opacity) {
    scenePass->DrawAlone(renderers, view, opacity);
}

void FrameRenderer::Draw() {
    EnsureGpuContext();
    // Made here rather than in the constructor, so that a context is current by then.
    if (!scenePass) scenePass = std::make_unique<ScenePass>();
    // Runs before any layer is called, since both the cameras and the overlays go through this
    // list.
    std::erase_if(layers, [](const Ref<DrawLayer>& layer) { return !layer; });
    FrameDrawCounts() = {};
    // At least one pixel each way keeps the targets valid and the division by the area in
    // DrawCameras defined.
    const int width = std::max(RoundToInt(Screen::Width()), 1), height = std::max(RoundToInt(Screen::Height()), 1);
    Fitted(frame, width, height, 1);
    DrawCameras(width, height);
    // DrawCameras may leave another target bound.
    frame->Bind();
    for (const auto& layer : layers) layer->DrawOverlay(Vec2(width, height));
    counts = FrameDrawCounts();
}

void FrameRenderer::DrawCameras(int width, int height) {
    const bool low = Use<Graphics>().preset == RenderPreset::Low;
    // The root spreads the saving over both sides: 1600 by 900 is 1,440,000 pixels, giving a scale
    // of about 0.745 and a picture of 1193 by 671.
    const float fitting = std::sqrt(lowPixelBudget / static_cast<float>(width * height));
    const float scale = low ? std::min(fitting, 1.0f) : 1;
    const Vec2 size = glm::ceil(Vec2(width, height) * scale);
    // Low within its budget needs neither stretching nor resolving, so it draws straight into the
    // frame and saves a copy.
    const bool direct = low && scale == 1;
    RenderTarget& target =
        direct ? *frame : Fitted(sceneTarget, RoundToInt(size.x), RoundToInt(size.y), low ? 1 : antiAliasingSamples);

    std::vector<Camera*> cameras = LiveList<Camera>::All();
    // Stable, so cameras of equal order keep their order in the list.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    const OpaqueCopy* copy = FitOpaqueCopy(cameras, target);
    target.Bind();
    // Clears colour once for all cameras, so that later ones draw over earlier ones.
    RenderTarget::ClearColor(0, 0, 0, 1);
    for (const Camera* camera : cameras) {
        // Bound again for each camera, as a scene pass may bind other targets.
        target.Bind();
        const bool copies = camera->requiresOpaqueColor || camera->requiresDepth;
        scenePass->Draw(*camera, size, layers, copies ? copy : nullptr);
    }
    if (!direct) target.CopyTo(*frame);
}

// One copy serves all cameras, so it holds colour if any wants colour and depth if any wants
// depth.
const OpaqueCopy* FrameRenderer::FitOpaqueCopy(std::span<Camera* const> cameras, const RenderTarget& target) {
    const bool color = std::ranges::any_of(cameras, &Camera::requiresOpaqueColor);
    const bool depth = std::ranges::any_of(cameras, &Camera::requiresDepth);
    if (!color && !depth) {
        opaque.reset();
    } else if (!opaque || !opaque->Is(target.Width(), target.Height(), color, depth)) {
        opaque = std::make_unique<OpaqueCopy>(target.Width(), target.Height(), color, depth);
    }
    return opaque.get();
}

const GpuTexture* FrameRenderer::OpaqueColor() const {
    return opaque ? opaque->Color() : nullptr;
}

const GpuTexture* FrameRenderer::OpaqueDepth() const {
    return opaque ? opaque->Depth() : nullptr;
}

}  // namespace duskline
