#pragma once

#include <vector>

#include "engine/ui/projection.h"
#include "engine/ui/ui_rect.h"

namespace duskline {

/// An active object of a canvas, with what it inherits. Good only until game code runs.
struct UiNode {
    Transform* transform = nullptr;
    /// Null on a plain object, such as a model.
    UiRect* rect = nullptr;
    /// World to clip space, with the dip of a held button.
    Mat4 worldToClip;
    /// The pixels that its masks leave.
    Rect clip;
    float alpha = 1;
    bool blocks = true;
    bool grey = false;

    Projection GetProjection() const;
    /// Its image or text, unless that is disabled.
    UiGraphic* Graphic() const;
};

/// The live screen and camera canvases, from back to front.
std::vector<UiCanvas*> OverlayCanvases();

/// Appends a canvas's objects from back to front, without the canvases inside it.
void ListNodes(UiCanvas& canvas, const Mat4& worldToClip, std::vector<UiNode>& nodes);
/// The objects of all screen and camera canvases, from back to front.
std::vector<UiNode> ListOverlayNodes();

}  // namespace duskline
