#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/picture.h"
#include "engine/render/view.h"

namespace duskline {

class Camera;
class OpaqueCopy;
class GpuTexture;
class Renderer;
class RenderTarget;
class ScenePass;

/// Draws into the frame beside the 3D picture. In each call the target is bound, and the draw state is its to set.
class DrawLayer {
public:
    virtual ~DrawLayer() = default;

    /// After all that a camera shows; its depth buffer is still there.
    virtual void DrawOverEffects(const Camera&, const View&) {}
    /// Last, at the frame's full size in pixels.
    virtual void DrawOverlay(Vec2 /*size*/) {}
};

/// Draws frames of the screen's size: `Use<FrameRenderer>()`. It touches the graphics device only when it draws,
/// and drawing never changes the game.
class FrameRenderer final : public Service {
public:
    FrameRenderer();
    ~FrameRenderer() override;

    /// The layer must be an Owner; it is dropped when it is gone.
    void AddLayer(Ref<DrawLayer> layer) { layers.push_back(layer); }

    /// Draws the frame into the window whose context is current. The caller swaps.
    void DrawToWindow();
    /// Draws the frame with no window and waits until it is finished.
    void DrawOffscreen();
    /// Draws the frame with no window; `Capture().SavePng(file)` is a screenshot.
    Picture Capture();
    /// Of the last frame drawn.
    DrawCounts Counts() const { return counts; }
    /// What the solids and the sky of the last camera that required it left in the last frame, at the size of the 3D
    /// picture: for the draws after them to read. Null while no camera requires it; nothing is kept then.
    const GpuTexture* OpaqueColor() const;
    const GpuTexture* OpaqueDepth() const;

    /// For a layer: draws renderers that it hosts, now, over all that is there; models get a studio's light.
    /// It leaves the scissor as it is, and changes the program, vertex array, texture and draw state.
    void DrawHosted(std::span<Renderer* const> renderers, const View& view, float opacity = 1);

private:
    void Draw();
    void DrawCameras(int width, int height);
    /// Fitted to what the cameras require of the target; null when none requires anything.
    const OpaqueCopy* FitOpaqueCopy(std::span<Camera* const> cameras, const RenderTarget& target);

    std::vector<Ref<DrawLayer>> layers;
    std::unique_ptr<ScenePass> scenePass;
    std::unique_ptr<RenderTarget> sceneTarget;
    std::unique_ptr<RenderTarget> frame;
    std::unique_ptr<OpaqueCopy> opaque;
    DrawCounts counts;
};

}  // namespace duskline
