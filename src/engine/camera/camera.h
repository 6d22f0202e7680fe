#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace duskline {

/// Shows the world on the whole screen. Screen points are pixels and viewport points 0 to 1, both from the bottom left;
/// their z is the distance in front of the camera, negative behind it.
class Camera final : public Component {
public:
    /// What it starts from. `Nothing` lays its picture over that of the cameras before it.
    enum class Backdrop { Sky, Color, Nothing };

    /// The camera enabled last among those marked `main`; empty when there is none.
    static Ref<Camera> Main();

    View GetView() const;
    /// Width over height.
    float Aspect() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec2 ScreenToViewport(Vec2 point) const;
    /// Starts on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(point)); }

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that it shows when orthographic.
    float orthographicSize = 5;
    float nearDistance = 0.1f;
    float farDistance = 400;
    /// What it shows.
    LayerMask layers = LayerMask::All();
    Backdrop backdrop = Backdrop::Sky;
    Color background{0.04f, 0.06f, 0.13f};
    /// Cameras are drawn in ascending order.
    int order = 0;
    /// Whether the frame keeps a copy of the colour, and of the depth, that the solids and the sky left, for what is
    /// drawn after them to read: FrameRenderer::OpaqueColor and OpaqueDepth.
    bool requiresOpaqueColor = false;
    bool requiresDepth = false;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool main = true;
};

}  // namespace duskline
