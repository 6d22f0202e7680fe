/*
 * Fits an outermost screen or camera canvas to the screen and tells which camera views it. A
 * canvas inside another follows the outermost one's space and camera. Enabling lists the canvas,
 * fits it and then arranges what lies below; disabling takes it off the list.
 */
#include "engine/ui/ui_canvas.h"

#include "engine/camera/camera.h"
#include "engine/render/live_list.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"

namespace duskline {

REGISTER_COMPONENT(UiCanvas);

float UiCanvas::ScaleFactor() {
    // The smaller ratio wins, so the canvas is never smaller than the design on either axis. With
    // a design of 1000 by 500, a screen of 2000 by 750 gives 1.5. The floor of 1 pixel keeps the
    // factor above 0, as FitToScreen divides by it.
    const Vec2 factors = glm::max(Screen::Size(), Vec2(1)) / designSize;
    return std::min(factors.x, factors.y);
}

void UiCanvas::Describe(Fields& fields) {
    fields.Optional("space", space);
    fields.Optional("camera", camera);
    fields.Optional("distance", distance);
    fields.Optional("order", order);
    fields.Optional("takesTouches", takesTouches);
}

Ref<Camera> UiCanvas::GetCamera() const {
    const UiCanvas& root = Outermost();
    if (root.space == Space::Screen) return {};
    return root.camera ? root.camera : Camera::Main();
}

View UiCanvas::GetView() const {
    const Ref<Camera> viewer = GetCamera();
    return viewer ? viewer->GetView() : View::OfPixels(Screen::Size());
}

void UiCanvas::FitToScreen() {
    if (space == Space::World || &Outermost() != this) return;
    UiRect& rect = *GetRect();
    const View view = GetView();
    const Vec3 position = GetCamera() ? view.position + view.Forward() * distance : Vec3(Screen::Size() * 0.5f, 0);
    rect.SetSize(glm::max(Screen::Size(), Vec2(1)) / ScaleFactor());
    // Makes the canvas as tall as the view at that distance: a half extent of 5 and a height of
    // 500 give 0.02. The size must be set first.
    const Vec3 scale(2 * view.HalfExtent(distance).y / rect.Height());
    if (scale != rect.LocalScale()) rect.SetLocalScale(scale);
    if (position != rect.Position() || view.rotation != rect.Rotation()) rect.SetPose(position, view.rotation);
}

void UiCanvas::AttachTo(UiRect& rect) {
    rect.attached.canvas = this;
    FitToScreen();
}

void UiCanvas::OnEnable() {
    Use<UiSystem>();
    LiveList<UiCanvas>::Add(this);
    FitToScreen();
    // Comes after the fit, so that the tree is arranged within the new size.
    UiLayout::ArrangeTree(*GetTransform(), false);
}

void UiCanvas::OnDisable() {
    LiveList<UiCanvas>::Remove(this);
}

const UiCanvas& UiCanvas::Outermost() const {
    const Ref<Transform> parent = GetTransform()->Parent();
    // Starting at the parent keeps this canvas from finding itself, so the recursion ends at the
    // top.
    const Ref<UiCanvas> outer = parent ? parent->GetInParents<UiCanvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

}  // namespace duskline
