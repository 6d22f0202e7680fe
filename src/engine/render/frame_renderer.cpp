#include "engine/render/frame_renderer.h"

#include "engine/camera/camera.h"
#include "engine/render/drawing/scene_pass.h"
#include "engine/render/live_list.h"

namespace duskline {
namespace {

constexpr int antiAliasingSamples = 4;
/// Beyond this many pixels, Low draws a smaller 3D picture and stretches it.
constexpr float lowPixelBudget = 800'000;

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
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

void FrameRenderer::DrawHosted(std::span<Renderer* const> renderers, const View& view, float opacity) {
    scenePass->DrawAlone(renderers, view, opacity);
}

void FrameRenderer::Draw() {
    EnsureGpuContext();
    if (!scenePass) scenePass = std::make_unique<ScenePass>();
    std::erase_if(layers, [](const Ref<DrawLayer>& layer) { return !layer; });
    FrameDrawCounts() = {};
    const int width = std::max(RoundToInt(Screen::Width()), 1), height = std::max(RoundToInt(Screen::Height()), 1);
    Fitted(frame, width, height, 1);
    DrawCameras(width, height);
    frame->Bind();
    for (const auto& layer : layers) layer->DrawOverlay(Vec2(width, height));
    counts = FrameDrawCounts();
}

void FrameRenderer::DrawCameras(int width, int height) {
    const bool low = Use<Graphics>().preset == RenderPreset::Low;
    const float fitting = std::sqrt(lowPixelBudget / static_cast<float>(width * height));
    const float scale = low ? std::min(fitting, 1.0f) : 1;
    const Vec2 size = glm::ceil(Vec2(width, height) * scale);
    const bool direct = low && scale == 1;
    RenderTarget& target =
        direct ? *frame : Fitted(sceneTarget, RoundToInt(size.x), RoundToInt(size.y), low ? 1 : antiAliasingSamples);

    std::vector<Camera*> cameras = LiveList<Camera>::All();
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    target.Bind();
    RenderTarget::ClearColor(0, 0, 0, 1);
    for (const Camera* camera : cameras) {
        target.Bind();
        scenePass->Draw(*camera, size, layers);
    }
    if (!direct) target.CopyTo(*frame);
}

}  // namespace duskline
