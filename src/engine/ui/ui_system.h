#pragma once

#include "engine/core/runtime.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace duskline {

class PointerRouter;
class UiButton;
class UiDrawLayer;
class UiText;

/// A text that the player can see.
struct VisibleText {
    /// Without markup.
    std::string text;
    /// The middle of what shows of it, in pixels.
    Vec2 centre;
    Ref<UiText> source;
};

/// Lays out, touches and draws every canvas: `Use<UiSystem>()`. Points are pixels from the bottom left.
/// Only drawing needs a graphics device.
class UiSystem final : public Service {
public:
    UiSystem();
    ~UiSystem() override;

    /// Everything that catches a touch at that point, the frontmost first, covered or not.
    std::vector<Ref<UiRect>> Raycast(Vec2 point) const;
    bool IsOverUi(Vec2 point) const { return !Raycast(point).empty(); }
    /// Where the finger is, or last was.
    Vec2 PointerPosition() const;

    /// Active, on screen, inside their masks, and neither transparent nor at scale 0; from back to front.
    std::vector<VisibleText> VisibleTexts() const;
    /// The middle of what shows of a rectangle; nothing when it is inactive, off screen, masked or at scale 0.
    std::optional<Vec2> VisibleCentre(Ref<UiRect> target) const;
    /// Whether a touch at that point would get to the target: to the control that it is or is part of, which must
    /// be interactable, or, when it is part of none, past everything in front of it.
    bool WouldReach(Vec2 point, Ref<UiRect> target) const;
    /// Whether a touch at that point would land on a button that is still showing itself, and so press nothing.
    bool IsButtonAppearingAt(Vec2 point) const;

    /// Fits the canvases and arranges their layouts now. The engine does so every frame.
    void Arrange();

private:
    void Step(Phase phase) override;
    void OnSuspend(bool suspended) override;
    void ReadPointer();
    /// Tells every button that was or is shown whether it is shown now.
    void NoteShownButtons();

    std::unique_ptr<PointerRouter> router;
    std::unique_ptr<UiDrawLayer> drawLayer;
    std::vector<Ref<UiButton>> shownButtons;
};

}  // namespace duskline
