/*
 * Walks a tree of transforms and lays out the children of enabled layouts in lines or grids.
 * ArrangeTree fits graphics and hands over to Arrange at a layout. ArrangeLine and ArrangeGrid
 * size the children, settle their subtrees through ArrangeTree, and return slots that Arrange
 * compares with the stored ones before it moves anything. Nested layouts therefore settle before
 * their parent measures them. Slots are worked out rightward and downward from the top left,
 * although y points up in a rectangle.
 */
#include "engine/ui/ui_layout.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_layout_item.h"

namespace duskline {
namespace {

const UiLayoutItem* ItemOf(const UiRect& rect) {
    const UiLayoutItem* item = rect.attached.item.Get();
    // A disabled item counts as no item at all.
    return item && item->IsEnabled() ? item : nullptr;
}

float GrowOf(const UiRect& rect) {
    return ItemOf(rect) ? ItemOf(rect)->grow : 0;
}
Vec2 PreferredSize(const UiRect& rect) {
    return ItemOf(rect) ? ItemOf(rect)->Size() : Vec2(-1);
}

bool TakesPlace(const UiRect* rect) {
    // A child that is being destroyed gives up its place while it is still in the list.
    return rect && !(ItemOf(*rect) && ItemOf(*rect)->ignore) && !rect->GetObject()->IsBeingDestroyed();
}

/// From the top left, since rows run down.
Vec2 SharesFromTop(UiAlign align) {
    return {SharesOf(align).x, 1 - SharesOf(align).y};
}

/// Anchors it to the top left, but for the sides on which it stretches, so that fitting the parent does not move it.
void Place(UiRect& child, Vec2 localPosition) {
    Vec2 min = child.AnchorMin(), max = child.AnchorMax();
    for (int i : {0, 1}) {
        // Coordinate 0 gets share 0, the left, and coordinate 1 gets share 1, the top.
        if (min[i] == max[i]) min[i] = max[i] = static_cast<float>(i);
    }
    // The anchors go first, because SetAnchors reflows the child with its old offset and would
    // move it out of its new place.
    child.SetAnchors(min, max);
    child.SetLocalPosition(Vec3(localPosition, child.LocalPosition().z));
}

}  // namespace

REGISTER_COMPONENT(UiLayout);

void UiLayout::Describe(Fields& fields) {
    fields.Optional("kind", kind);
    fields.Optional("spacing", spacing);
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Optional("fit", fit);
    fields.Optional("minSize", minSize);
    fields.Optional("stretch", stretch);
    fields.Optional("cell", cell);
    fields.Optional("columns", columns);
    fields.Optional("centreLastRow", centreLastRow);
    fields.Expect(cell.x > 0 && cell.y > 0, "cell", "must be above 0");
}

void UiLayout::ArrangeTree(Transform& root, bool force) {
    if (UiRect* rect = UiRect::From(&root)) {
        // The graphic fits first, so that a layout above measures the size it ends up with.
        if (rect->attached.graphic) rect->attached.graphic->FitRect();
        UiLayout* layout = rect->attached.layout.Get();
        // Arrange goes on to the descendants itself, so the walk stops here.
        if (layout && layout->IsEnabled()) return layout->Arrange(*rect, force);
    }
    for (Transform* child : root.ChildList()) {
        if (child->IsActiveSelf()) ArrangeTree(*child, force);
    }
}

void UiLayout::Arrange(UiRect& rect, bool force) {
    Items items;
    std::vector<Transform*> others;
    for (Transform* child : rect.ChildList()) {
        if (!child->IsActiveSelf()) continue;
        TakesPlace(UiRect::From(child)) ? items.push_back(UiRect::From(child)) : others.push_back(child);
    }
    std::vector<Slot> wanted = kind == Kind::Grid ? ArrangeGrid(rect, items, force) : ArrangeLine(rect, items, force);
    // Sizes have been set by now in either case; only the moves depend on this test. One changed
    // slot puts every item back, while equal slots leave a child wherever a tween has moved it.
    if (force || wanted != slots) {
        slots = std::move(wanted);
        // Read only now, as arranging may have resized the rectangle.
        const Vec2 topLeft(rect.Area().min.x, rect.Area().Max().y);
        for (std::size_t i = 0; i < items.size(); ++i) Place(*items[i], topLeft + slots[i].position);
    }
    // These take no place but may hold layouts. They come last, since the rectangle they may
    // stretch with has its final size only now.
    for (Transform* other : others) ArrangeTree(*other, force);
}

std::vector<UiLayout::Slot> UiLayout::ArrangeLine(UiRect& rect, const Items& items, bool force) const {
    const int along = Along(), across = 1 - along;
    const Vec2 inner = rect.Size() - padding.Total();
    // The signed count keeps an empty line at zero gaps.
    float needed = spacing[along] * static_cast<float>(std::max<int>(std::ssize(items) - 1, 0));
    const float gaps = needed;
    for (UiRect* item : items) {
        const Vec2 preferred = PreferredSize(*item);
        const bool grows = GrowOf(*item) > 0;
        Vec2 size = item->Size();
        if (preferred[along] >= 0 && !grows) size[along] = preferred[along];
        if (preferred[across] >= 0) size[across] = preferred[across];
        if (stretch) size[across] = inner[across];
        item->SetSize(size);
        // Its subtree may resize the item, so the size is read again below. A growing item waits
        // until its share is known.
        if (!grows) ArrangeTree(*item, force);
        needed += grows ? std::max(preferred[along], 0.0f) : item->Size()[along];
    }
    // A side that fits its content grows items only up to minSize. Its present size came from the
    // last fitting, and growing into that would keep it from shrinking.
    const float length = Fits(fit, along) ? minSize[along] - padding.Total()[along] : inner[along];
    ShareSpareRoom(items, std::max(length - needed, 0.0f), force);

    Vec2 contentSize;
    contentSize[along] = gaps;
    for (const UiRect* item : items) {
        contentSize[along] += item->Size()[along];
        contentSize[across] = std::max(contentSize[across], item->Size()[across]);
    }
    const Vec2 room = FitAround(rect, contentSize);

    std::vector<Slot> places;
    // Along the line the content is aligned as a whole: room 500 and content 300 start at 100 for
    // Center. Across it, each item is aligned by its own size.
    Vec2 corner = (room - contentSize) * SharesFromTop(align);
    for (const UiRect* item : items) {
        corner[across] = ((room - item->Size()) * SharesFromTop(align))[across];
        places.push_back(SlotAt(*item, corner));
        corner[along] += item->Size()[along] + spacing[along];
    }
    return places;
}

void UiLayout::ShareSpareRoom(const Items& items, float spare, bool force) const {
    float shares = 0;
    for (const UiRect* item : items) shares += GrowOf(*item);
    for (UiRect* item : items) {
        if (GrowOf(*item) <= 0) continue;
        Vec2 size = item->Size();
        // With 300 to spare, grow 1 and 2, and a preferred 50 on the first alone, the sizes become
        // 150 and 200.
        size[Along()] = std::max(PreferredSize(*item)[Along()], 0.0f) + spare * GrowOf(*item) / shares;
        item->SetSize(size);
        ArrangeTree(*item, force);
    }
}

std::vector<UiLayout::Slot> UiLayout::ArrangeGrid(UiRect& rect, const Items& items, bool force) const {
    const Vec2 pitch = cell + spacing;
    const int count = static_cast<int>(items.size());
    // A row of n cells has n - 1 gaps, so one more spacing makes it n whole pitches; the half unit
    // absorbs rounding. Width 320, cell 100 and spacing 10 give 330.5 / 110, so 3.
    const int fitting = static_cast<int>((rect.Width() - padding.Total().x + spacing.x + 0.5f) / pitch.x);
    const int perRow = std::max(columns > 0 ? columns : fitting, 1);
    // Rounds up: 7 items at 3 per row make 3 rows, and no items make none.
    const int rows = (count + perRow - 1) / perRow;
    // A grid that hangs from its top is a list that fills from the left; any other centres a short row.
    const int width = SharesOf(align).y == 1 ? perRow : std::min(perRow, count);
    const Vec2 contentSize = glm::max(Vec2(width, rows) * pitch - spacing, Vec2(0));
    const Vec2 origin = (FitAround(rect, contentSize) - contentSize) * SharesFromTop(align);

    const int lastRowStart = (rows - 1) * perRow;
    // With 7 items at 3 per row and a pitch of 110, the last row holds one, which shifts by 2 *
    // 110 / 2 = 110 into the middle column.
    const float lastRowShift = centreLastRow ? static_cast<float>(width - (count - lastRowStart)) * pitch.x / 2 : 0;

    std::vector<Slot> places;
    for (int i = 0; i < count; ++i) {
        items[i]->SetSize(cell);
        ArrangeTree(*items[i], force);
        const Vec2 shift(i >= lastRowStart ? lastRowShift : 0, 0);
        places.push_back(SlotAt(*items[i], origin + shift + Vec2(i % perRow, i / perRow) * pitch));
    }
    return places;
}

Vec2 UiLayout::FitAround(UiRect& rect, Vec2 contentSize) const {
    Vec2 size = rect.Size();
    for (int i : {0, 1}) {
        // minSize includes the padding: content 300, padding 40 and minSize 400 give a side of 400
        // and a room of 360.
        if (Fits(fit, i)) size[i] = std::max(contentSize[i] + padding.Total()[i], minSize[i]);
    }
    rect.SetSize(size);
    return size - padding.Total();
}

UiLayout::Slot UiLayout::SlotAt(const UiRect& child, Vec2 corner) const {
    // Turns the downward corner into an upward one. With top padding 10, corner 0 and height 50,
    // the bottom lies at -60, and a central pivot at -35.
    const Vec2 bottomLeft(padding.bottomLeft.x + corner.x, -padding.topRight.y - corner.y - child.Height());
    return {&child, bottomLeft + child.Pivot() * child.Size(), child.Size()};
}

}  // namespace duskline
