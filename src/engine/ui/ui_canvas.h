#pragma once

#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/ui/ui_element.h"

namespace duskline {

class Camera;

/// The root of a tree of rectangles. A canvas inside another takes that one's space, and only has an order of its own.
class UiCanvas final : public UiElement, public RendererHost {
public:
    /// On a `Screen` canvas world units are pixels. A `Camera` canvas fills its camera's view. A `World` canvas
    /// stays where it is put, is hidden by what stands before it, and takes no touches.
    enum class Space { Screen, Camera, World };

    /// The least that a screen or camera canvas shows, in canvas units; the longer side of the screen shows more.
    static inline const Vec2 designSize{1080, 1920};
    /// Pixels per canvas unit.
    static float ScaleFactor();

    Space GetSpace() const { return Outermost().space; }
    /// Empty for a screen canvas.
    Ref<Camera> GetCamera() const;
    /// How its world points reach the screen.
    View GetView() const;
    /// Gives it the size and place that the screen asks for. The engine does so every frame.
    void FitToScreen();

    /// While off, touches pass through all of it.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool value) { takesTouches = value; }

    /// Higher is in front. Screen canvases are in front of all camera canvases.
    int order = 0;

private:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect& rect) override;
    void OnEnable() override;
    void OnDisable() override;

    const UiCanvas& Outermost() const;

    Space space = Space::Screen;
    Ref<Camera> camera;
    /// Metres in front of the camera.
    float distance = 10;
    bool takesTouches = true;
};

}  // namespace duskline
