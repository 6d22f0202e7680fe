#pragma once

#include "engine/ui/ui_element.h"

namespace duskline {

/// Fades an object and its descendants, and switches their touches. The three settings are independent:
/// at alpha 0 it still blocks.
class UiGroup final : public UiElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// While off, controls still catch touches but do not answer them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// While off, touches pass through.
    bool BlocksTouches() const { return blocks; }
    void SetBlocksTouches(bool value) { blocks = value; }

    /// Whether every group on the object and above it is interactable.
    static bool AllowsInteraction(const SceneElement& element);

private:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect& rect) override { rect.attached.group = this; }

    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
};

}  // namespace duskline
