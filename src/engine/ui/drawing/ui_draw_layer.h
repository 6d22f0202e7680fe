#pragma once

#include "engine/render/frame_renderer.h"

namespace duskline {

class UiCanvas;
class UiPainter;
struct UiNode;

/// Draws world canvases and world texts into each camera's picture, and the other canvases over the frame.
class UiDrawLayer final : public Owner, public DrawLayer {
public:
    UiDrawLayer();
    ~UiDrawLayer() override;

    void DrawOverEffects(const Camera& camera, const View& view) override;
    void DrawOverlay(Vec2 size) override;

private:
    UiPainter& Painter();
    void DrawCanvas(UiCanvas& canvas, const View& view);
    void DrawGraphic(const UiNode& node, bool inWorld);
    void DrawWorldTexts(const Camera& camera, const View& view);

    /// Made on first use, since it needs the graphics device.
    std::unique_ptr<UiPainter> painter;
};

}  // namespace duskline
