#pragma once

#include <array>

#include "engine/scene/transform.h"

namespace duskline {

class UiButton;
class UiCanvas;
class UiGraphic;
class UiGroup;
class UiLayout;
class UiLayoutItem;
class UiMask;
class UiScrollView;

/// One of nine places in a rectangle.
enum class UiAlign { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
/// That place as shares of the width and height, from the bottom left.
Vec2 SharesOf(UiAlign align);

/// Which sides of a rectangle follow the size of what it holds.
enum class UiFit { None, Width, Height, Both };
inline bool Fits(UiFit fit, int coordinate) {
    return (static_cast<int>(fit) >> coordinate & 1) != 0;
}

/// Distances from four edges. In content: one number, `[sides, topAndBottom]` or `[left, top, right, bottom]`.
struct UiEdges {
    Vec2 bottomLeft;
    Vec2 topRight;

    Vec2 Total() const { return bottomLeft + topRight; }
    Rect Shrink(const Rect& area) const { return {area.min + bottomLeft, area.size - Total()}; }
    Rect Grow(const Rect& area) const { return {area.min - bottomLeft, area.size + Total()}; }
};

template <>
struct Codec<UiEdges> {
    static void Read(const Node& node, UiEdges& value, ReadContext& context);
};

/// A transform with a rectangle that is anchored in its parent's. Its position is that of its pivot.
/// Every change takes effect at once, on its descendants too.
class UiRect final : public Transform {
public:
    /// The transform as a rectangle, or null.
    static UiRect* From(Transform* transform);

    /// From its anchor to its pivot, in canvas units.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);

    /// Its real size, also when it stretches with its parent.
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 value);
    void SetWidth(float value) { SetSize({value, size.y}); }
    void SetHeight(float value) { SetSize({size.x, value}); }

    /// Shares of its own size; may lie outside 0 to 1. Changing it keeps the anchored position, so the rectangle moves.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    /// Shares of the parent's size. Where the two differ, it stretches.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }

    /// In its own space, whose origin is the pivot.
    Rect Area() const { return {-pivot * size, size}; }
    /// Bottom left, top left, top right, bottom right. On a screen canvas, world units are pixels.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around its world corners.
    Rect WorldArea() const;
    /// The upright box around it in pixels, whatever its canvas's space.
    Rect ScreenArea() const;
    bool ContainsScreenPoint(Vec2 pixels) const;
    /// Where a pixel lies in its own space; nothing at scale 0.
    std::optional<Vec2> ScreenToLocal(Vec2 pixels) const;

    /// Arranges its layouts and those below it now, rather than at the end of the frame.
    void RebuildLayout();

    /// The interface components on this object, which enter themselves here.
    struct Attached {
        Ref<UiCanvas> canvas;
        Ref<UiGraphic> graphic;
        Ref<UiGroup> group;
        Ref<UiMask> mask;
        Ref<UiButton> button;
        Ref<UiLayout> layout;
        Ref<UiLayoutItem> item;
        Ref<UiScrollView> scrollView;
    } attached;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override { Reflow(); }
    void OnCreate() override { Reflow(); }
    void OnPositionSet() override;
    void OnParentChanged() override { Reflow(); }

    Rect ParentArea() const;
    Vec2 AnchorPoint(const Rect& parentArea) const;
    void Reflow();
    void ReflowChildren();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition;
    /// How much larger it is than the span of its anchors.
    Vec2 extraSize{100};
    Vec2 size{100};
};

}  // namespace duskline
