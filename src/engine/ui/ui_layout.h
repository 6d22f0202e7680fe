#pragma once

#include "engine/ui/ui_element.h"

namespace duskline {

/// Places its active children in a row, a column or a grid, and may size its own rectangle to hold them.
/// It moves them only when their places change, so that a tween may move one in between.
class UiLayout final : public UiElement {
public:
    enum class Kind { Row, Column, Grid };

    /// Settles the fitted texts and the layouts of a tree. When forced, every child is put back in its place.
    static void ArrangeTree(Transform& root, bool force);

private:
    struct Slot {
        Lifetime child;
        /// From the top left of this rectangle to the child's pivot.
        Vec2 position;
        Vec2 size;
        bool operator==(const Slot&) const = default;
    };
    using Items = std::vector<UiRect*>;

    void Describe(Fields& fields) override;
    void AttachTo(UiRect& rect) override { rect.attached.layout = this; }

    void Arrange(UiRect& rect, bool force);
    std::vector<Slot> ArrangeLine(UiRect& rect, const Items& items, bool force) const;
    std::vector<Slot> ArrangeGrid(UiRect& rect, const Items& items, bool force) const;
    void ShareSpareRoom(const Items& items, float spare, bool force) const;
    /// Follows the content's size where it fits, and gives the room inside the padding.
    Vec2 FitAround(UiRect& rect, Vec2 contentSize) const;
    /// `corner` is the child's top left, measured right and down from inside the padding.
    Slot SlotAt(const UiRect& child, Vec2 corner) const;
    int Along() const { return kind == Kind::Row ? 0 : 1; }

    Kind kind = Kind::Column;
    Vec2 spacing;
    UiEdges padding;
    UiAlign align = UiAlign::Center;
    UiFit fit = UiFit::None;
    /// The least size that fitting gives.
    Vec2 minSize;
    /// Children take a row's full height, or a column's full width.
    bool stretch = false;
    /// A grid's cell, and how many make a row; 0 is as many as there is room for.
    Vec2 cell{100};
    int columns = 0;
    /// A grid's last row, when short, sits in the middle of the rows above it rather than at their left.
    bool centreLastRow = false;
    std::vector<Slot> slots;
};

}  // namespace duskline
