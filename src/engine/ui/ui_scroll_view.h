#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_element.h"

namespace duskline {

/// Moves its content behind the content's parent, the viewport, with inertia and a soft end. A drag across its
/// direction goes to the scroll view around it. A disabled one is frozen.
class UiScrollView final : public UiElement, public PointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    /// Raised at the end of a frame in which the content moved or changed its size, with both positions.
    Event<Vec2> OnScrolled;

    Ref<UiRect> Content() const { return content; }
    Ref<UiRect> Viewport() const;

    /// 1 is the top and 0 the bottom; it may overshoot. Setting it ends any glide.
    float VerticalPosition() const { return ScrollPosition(1); }
    void SetVerticalPosition(float value) { SetScrollPosition(1, value); }
    /// 0 is the left end.
    float HorizontalPosition() const { return ScrollPosition(0); }
    void SetHorizontalPosition(float value) { SetScrollPosition(0, value); }
    void StopMoving() { velocity = 0; }

    /// Glides and springs back. The engine calls it every frame, after the layout.
    void Advance(float seconds);

    /// How far the content can move along a coordinate, in the viewport's units.
    float Range(int coordinate) const;

private:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect& rect) override;
    void OnDisable() override;
    bool WantsDrag(const Pointer& pointer) const override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { dragging = false; }

    int Along() const { return static_cast<int>(direction); }
    /// The nearest right end of a child at or past `range`, from the content's left; else `range`.
    float PastAnItem(float range) const;
    /// How far it has moved from position 0.
    float Travel(int coordinate) const;
    void SetTravel(int coordinate, float travel);
    /// The nearest travel at which it may rest.
    float Limited(int coordinate, float travel) const;
    float ScrollPosition(int coordinate) const;
    void SetScrollPosition(int coordinate, float value);
    void Glide(float seconds);
    void AnnounceMovement();

    Ref<UiRect> content;
    Direction direction = Direction::Vertical;
    /// A horizontal list's right end rests just past an item, as its left end does, so that no item is cut at the
    /// left there; what is left of the view shows beyond the last item.
    bool wholeItemsAtEnd = false;
    bool dragging = false;
    /// Where the finger would have the content, were there no ends.
    float draggedTravel = 0;
    float lastTravel = 0;
    float velocity = 0;
    std::optional<Vec2> announced;
};

}  // namespace duskline
