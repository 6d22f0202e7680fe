/*
 * Flattens the canvases into a list of nodes in drawing order, each with the alpha, greyness, clip
 * and matrix that it inherits. Visit takes its node by value, so what one branch changes reaches
 * its descendants but not its siblings.
 */
#include "engine/ui/ui_tree.h"

#include "engine/render/live_list.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_mask.h"

namespace duskline {
namespace {

void InheritGroup(UiNode& node, const UiRect* rect) {
    const UiGroup* group = rect ? rect->attached.group.Get() : nullptr;
    if (!group || !group->IsEnabled()) return;
    node.alpha *= group->Alpha();
    // Once a group lets touches through, no group further down can block them again.
    node.blocks &= group->BlocksTouches();
}

void InheritButton(UiNode& node, const UiButton& button) {
    node.grey |= button.LooksGrey();
    const float scale = button.PressScale();
    if (scale == 1) return;
    const Vec3 centre = node.rect->ToWorld(Vec3(node.rect->Area().Centre(), 0));
    // Scales about the button's centre: at 0.9 a centre at 200 stays there (20 + 180), while a
    // point at 300 moves to 290. The change is in the matrix handed down, so the transform itself
    // is untouched.
    node.worldToClip *= Compose(centre * (1 - scale), Quat(), Vec3(scale));
}

/// `node` arrives as its parent hands it down.
void Visit(Transform& transform, UiNode node, std::vector<UiNode>& nodes) {
    const Vec3 scale = transform.LocalScale();
    // Skips the whole branch, which would have no area to show or touch.
    if (scale.x == 0 || scale.y == 0) return;
    node.transform = &transform;
    node.rect = UiRect::From(&transform);
    InheritGroup(node, node.rect);
    if (node.rect && node.rect->attached.button) InheritButton(node, *node.rect->attached.button);
    nodes.push_back(node);

    // Follows push_back, so a mask clips its descendants but not its own graphic. Nested masks
    // narrow the clip further.
    if (node.rect && node.rect->attached.mask && node.rect->attached.mask->IsEnabled()) {
        node.clip = Intersection(node.clip, node.GetProjection().BoxOf(node.rect->Area()));
    }
    for (Transform* child : transform.ChildList()) {
        const UiRect* rect = UiRect::From(child);
        // A nested canvas is listed on its own, in its own order, and would appear twice if
        // entered here.
        if (child->IsActiveSelf() && !(rect && rect->attached.canvas)) Visit(*child, node, nodes);
    }
}

}  // namespace

Projection UiNode::GetProjection() const {
    return {worldToClip * transform->Matrix(), Screen::Size()};
}

UiGraphic* UiNode::Graphic() const {
    UiGraphic* graphic = rect ? rect->attached.graphic.Get() : nullptr;
    return graphic && graphic->IsEnabled() ? graphic : nullptr;
}

std::vector<UiCanvas*> OverlayCanvases() {
    std::vector<UiCanvas*> canvases = LiveList<UiCanvas>::All();
    std::erase_if(canvases, [](const UiCanvas* canvas) { return canvas->GetSpace() == UiCanvas::Space::World; });
    std::ranges::stable_sort(canvases, {}, [](const UiCanvas* canvas) {
        // False sorts before true, so canvases in Screen space come last and lie in front,
        // whatever their order. Equal ones keep the order of the live list.
        return std::pair(canvas->GetSpace() == UiCanvas::Space::Screen, canvas->order);
    });
    return canvases;
}

void ListNodes(UiCanvas& canvas, const Mat4& worldToClip, std::vector<UiNode>& nodes) {
    UiNode root{.worldToClip = worldToClip, .clip = {{}, Screen::Size()}, .blocks = canvas.TakesTouches()};
    // Visit starts at the canvas, so a nested one has to gather the groups above it here.
    for (Ref<Transform> above = canvas.GetTransform()->Parent(); above; above = above->Parent()) {
        InheritGroup(root, UiRect::From(above.Get()));
    }
    Visit(*canvas.GetTransform(), root, nodes);
}

std::vector<UiNode> ListOverlayNodes() {
    std::vector<UiNode> nodes;
    for (UiCanvas* canvas : OverlayCanvases()) ListNodes(*canvas, canvas->GetView().Matrix(), nodes);
    return nodes;
}

}  // namespace duskline
