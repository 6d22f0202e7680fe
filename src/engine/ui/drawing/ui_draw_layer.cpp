/*
 * Walks the nodes of each canvas in the order that ListNodes gives, sending graphics to one shared
 * painter and hosted renderers to the frame renderer. Whichever kind is waiting is drawn before
 * the other goes on, which keeps the order of the nodes across both. World canvases and world
 * texts are drawn for each camera and filtered by its layers. Overlay canvases use their own view,
 * and after them the painter's frame ends.
 */
#include "engine/ui/drawing/ui_draw_layer.h"

#include <GLES3/gl3.h>
#include "engine/camera/camera.h"
#include "engine/render/live_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/ui_painter.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/world_text.h"

namespace duskline {
namespace {

// One step of an 8-bit channel; anything fainter would hardly change a pixel.
constexpr float leastDrawnAlpha = 1.0f / 255;

/// One of a few multiples of the canvas's scale, so that a scaling object is not rasterised on every frame.
float CanvasDetail(float pixelsPerUnit) {
    // At a scale factor of 2, an object with 2.2 pixels per unit has a scale of 1.1 and gets a
    // detail of 2, while one with 3 has 1.5 and gets 4.
    const float scale = pixelsPerUnit / UiCanvas::ScaleFactor();
    return UiCanvas::ScaleFactor() * (scale < 0.6f ? 0.5f : scale < 1.3f ? 1 : 2);
}

/// The next half octave.
float WorldDetail(float pixelsPerUnit) {
    // For 3 pixels per unit, twice the logarithm is about 3.17, which rounds up to 4 and gives a
    // detail of 4. Rounding up means that pictures are shrunk rather than enlarged. The argument
    // must be above 0, so callers test IsInFront first.
    return std::exp2(std::ceil(2 * std::log2(pixelsPerUnit)) / 2);
}

bool IsInFront(const Projection& projection) {
    // Scale divides by this w, so w is tested first. A scale that is 0, infinite or not a number
    // would give no usable detail.
    return projection.toClip[3].w > 0 && std::isnormal(projection.Scale());
}

bool Shows(const Camera& camera, const Component& component) {
    return camera.layers.Contains(component.GetObject()->GetLayer());
}

/// Models and effects that follow each other in a canvas, and so share a depth buffer.
class HostedRun {
public:
    HostedRun(UiPainter& painter, const View& view) : painter(painter), view(view) {}

    void Collect(const UiNode& node) {
        for (const auto& component : node.transform->GetObject()->Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (!renderer || !renderer->IsLive() || !renderer->IsHosted()) continue;
            // One DrawHosted call takes a single alpha and clip, so what was gathered under other
            // values is drawn first.
            if (node.alpha != alpha || node.clip.min != clip.min || node.clip.size != clip.size) Draw();
            alpha = node.alpha;
            clip = node.clip;
            renderers.push_back(renderer);
        }
    }

    void Draw() {
        if (renderers.empty()) return;
        // The polygons collected so far belong behind these models, so they have to reach the GPU
        // first.
        painter.Flush();
        glEnable(GL_SCISSOR_TEST);
        glScissor(RoundToInt(clip.min.x), RoundToInt(clip.min.y), RoundToInt(clip.size.x), RoundToInt(clip.size.y));
        Use<FrameRenderer>().DrawHosted(renderers, view, alpha);
        glDisable(GL_SCISSOR_TEST);
        renderers.clear();
    }

private:
    UiPainter& painter;
    const View& view;
    std::vector<Renderer*> renderers;
    Rect clip;
    float alpha = 1;
};

}  // namespace

UiDrawLayer::UiDrawLayer() = default;
UiDrawLayer::~UiDrawLayer() = default;

UiPainter& UiDrawLayer::Painter() {
    if (!painter) painter = std::make_unique<UiPainter>();
    return *painter;
}

void UiDrawLayer::DrawOverEffects(const Camera& camera, const View& view) {
    for (UiCanvas* canvas : LiveList<UiCanvas>::All()) {
        if (canvas->GetSpace() == UiCanvas::Space::World && Shows(camera, *canvas)) DrawCanvas(*canvas, view);
    }
    DrawWorldTexts(camera, view);
    Painter().Flush();
}

void UiDrawLayer::DrawOverlay(Vec2) {
    for (UiCanvas* canvas : OverlayCanvases()) DrawCanvas(*canvas, canvas->GetView());
    Painter().EndFrame();
}

void UiDrawLayer::DrawCanvas(UiCanvas& canvas, const View& view) {
    const bool inWorld = canvas.GetSpace() == UiCanvas::Space::World;
    std::vector<UiNode> nodes;
    ListNodes(canvas, view.Matrix(), nodes);
    HostedRun hosted(Painter(), view);
    for (const UiNode& node : nodes) {
        if (node.alpha < leastDrawnAlpha || IsEmpty(node.clip)) continue;
        if (node.Graphic() && node.Graphic()->Alpha() >= leastDrawnAlpha) {
            // Models of earlier nodes lie behind this graphic, and must be drawn before it is
            // collected.
            hosted.Draw();
            DrawGraphic(node, inWorld);
        }
        // Comes after the graphic, so that a node's models lie over its own graphic.
        hosted.Collect(node);
    }
    hosted.Draw();
}

void UiDrawLayer::DrawGraphic(const UiNode& node, bool inWorld) {
    const Projection projection = node.GetProjection();
    if (!IsInFront(projection)) return;
    const float detail = inWorld ? WorldDetail(projection.Scale()) : CanvasDetail(projection.Scale());
    // DrawCanvas has already called Painter(), so the pointer is set by now.
    painter->Place({projection, node.clip, detail, node.alpha, node.grey, inWorld ? DepthMode::Test : DepthMode::Off});
    Guarded(node.Graphic(), [&] { node.Graphic()->Paint(*painter, node.rect->Area()); });
}

void UiDrawLayer::DrawWorldTexts(const Camera& camera, const View& view) {
    const Mat4 worldToClip = view.Matrix();
    for (const WorldText* text : LiveList<WorldText>::All()) {
        const Projection projection(worldToClip * text->MatrixFor(view), view.size);
        if (text->Alpha() < leastDrawnAlpha || !Shows(camera, *text) || !IsInFront(projection)) continue;
        Painter().Place({.projection = projection,
                         .clip = {{}, view.size},
                         .detail = WorldDetail(projection.Scale()),
                         .depth = text->IsOnTop() ? DepthMode::Off : DepthMode::Test});
        Guarded(text, [&] { text->Paint(*painter); });
    }
}

}  // namespace duskline
