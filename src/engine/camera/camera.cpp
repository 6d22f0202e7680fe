/*
 * Converts points between world, viewport and screen, and finds the main camera among those
 * enabled. Each conversion builds a View from the current transform, screen size and settings, so
 * nothing has to be refreshed when these change. World and viewport meet in the camera's own axes,
 * and the screen versions only scale by the size in pixels.
 */
#include "engine/camera/camera.h"

#include "engine/render/live_list.h"
#include "engine/scene/transform.h"

namespace duskline {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("orthographic", orthographic);
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("nearDistance", nearDistance);
    fields.Optional("farDistance", farDistance);
    fields.Optional("layers", layers);
    fields.Optional("backdrop", backdrop);
    fields.Optional("background", background);
    fields.Optional("order", order);
    fields.Optional("requiresOpaqueColor", requiresOpaqueColor);
    fields.Optional("requiresDepth", requiresDepth);
    fields.Optional("main", main);
    fields.Expect(nearDistance < farDistance, "farDistance", "must lie beyond nearDistance");
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Remove(this);
}

Ref<Camera> Camera::Main() {
    const auto& cameras = LiveList<Camera>::All();
    // Searched from the back, so that of several marked cameras the latest in the list is found.
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return camera->main; });
    return found != cameras.rend() ? *found : nullptr;
}

View Camera::GetView() const {
    const Ref<Transform> place = GetTransform();
    // At least one pixel each way, so that Aspect and the screen conversions do not divide by
    // zero.
    return {place->Position(), place->Rotation(), glm::max(Screen::Size(), 1.0f),
            fieldOfView,       orthographic,      orthographicSize,
            nearDistance,      farDistance};
}

float Camera::Aspect() const {
    const Vec2 size = GetView().size;
    return size.x / size.y;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const View view = GetView();
    const Vec3 local = Inverse(view.rotation) * (point - view.position);
    // A point level with the lens would leave a perspective view no extent to divide by. Only the
    // divisor is nudged; the depth returned stays 0.
    const Vec2 half = view.HalfExtent(local.z != 0 ? local.z : 1e-6f);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const View view = GetView();
    // Undoes WorldToViewport: 0, 0.5 and 1 become -1, 0 and 1 half extents from the axis, at the
    // depth given in z.
    return view.position + view.rotation * Vec3((Vec2(point) * 2.0f - 1.0f) * view.HalfExtent(point.z), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(GetView().size, 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(GetView().size, 1));
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    return point / GetView().size;
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorld({point, nearDistance});
    // Joining the same viewport point on both planes suits either projection: rays fan out in
    // perspective and run parallel when orthographic. It relies on the far distance lying beyond
    // the near one.
    return {origin, Normalized(ViewportToWorld({point, farDistance}) - origin)};
}

}  // namespace duskline
