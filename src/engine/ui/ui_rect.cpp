/*
 * Keeps a rectangle's local position and size in step with its parent's area. The setters store
 * anchors, pivot, offset or extra size; Reflow then derives position and size from them, and goes
 * on to the child rectangles when the size has changed. OnPositionSet works the other way, from a
 * local position back to the offset. The codecs read anchors and edges from content.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/projection.h"
#include "engine/ui/ui_layout.h"

namespace duskline {
namespace {

enum class Stretch { Fill, FillTop, FillBottom, FillLeft, FillRight, FillWidth, FillHeight };

/// The span of the anchors, as content writes it.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    Vec2 pivot{0.5f};
};

Anchors Spanning(Vec2 min, Vec2 max) {
    // The pivot follows the span's middle unless content sets its own: TopLeft gives (0, 1),
    // FillTop (0.5, 1).
    return {min, max, (min + max) * 0.5f};
}

Anchors AnchorsOf(Stretch stretch) {
    // In the order of Stretch, whose value is the index; each holds the least x and y, then the
    // greatest.
    static const Vec4 spans[] = {{0, 0, 1, 1}, {0, 1, 1, 1},       {0, 0, 1, 0},      {0, 0, 0, 1},
                                 {1, 0, 1, 1}, {0, 0.5f, 1, 0.5f}, {0.5f, 0, 0.5f, 1}};
    const Vec4 span = spans[static_cast<int>(stretch)];
    return Spanning({span.x, span.y}, {span.z, span.w});
}

std::vector<float> ReadNumbers(const Node& node, ReadContext& context) {
    // Starts with one element, so that a lone number has a place to go.
    std::vector<float> numbers(1);
    if (node.IsList()) {
        Codec<std::vector<float>>::Read(node, numbers, context);
    } else {
        Codec<float>::Read(node, numbers[0], context);
    }
    return numbers;
}

}  // namespace

template <>
struct Codec<Anchors> {
    static void Read(const Node& node, Anchors& value, ReadContext& context) {
        const auto n = node.IsList() ? ReadNumbers(node, context) : std::vector<float>();
        if (const auto align = ParseEnum<UiAlign>(node.text)) {
            value = Spanning(SharesOf(*align), SharesOf(*align));
        } else if (const auto stretch = ParseEnum<Stretch>(node.text)) {
            value = AnchorsOf(*stretch);
        } else if (n.size() == 2 || n.size() == 4) {
            // Two numbers give one point for both ends, since n.size() - 2 is then 0. Unlike a
            // named place, numbers leave the pivot at the centre.
            value = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
        } else {
            context.Fault(node, "expected a place such as TopLeft, a stretch such as FillTop, or 2 or 4 shares");
        }
    }
};

void Codec<UiEdges>::Read(const Node& node, UiEdges& value, ReadContext& context) {
    const std::vector<float> n = ReadNumbers(node, context);
    if (n.size() == 1 || n.size() == 2) {
        value = {{n[0], n.back()}, {n[0], n.back()}};
    } else if (n.size() == 4) {
        // [10, 20, 30, 40] gives bottom left (10, 40) and top right (30, 20).
        value = {{n[0], n[3]}, {n[2], n[1]}};
    } else {
        context.Fault(node, "expected 1, 2 or 4 numbers");
    }
}

Vec2 SharesOf(UiAlign align) {
    const int index = static_cast<int>(align);
    // Relies on UiAlign running in rows of three from the bottom. Right is 5, so column 2 and row
    // 1, which gives (1, 0.5).
    return Vec2(index % 3, index / 3) * 0.5f;
}

REGISTER_COMPONENT(UiRect);

UiRect* UiRect::From(Transform* transform) {
    // The exact type test is enough because UiRect is final. Null is ruled out before typeid looks
    // at the object.
    return transform && typeid(*transform) == typeid(UiRect) ? static_cast<UiRect*>(transform) : nullptr;
}

void UiRect::Describe(Fields& fields) {
    Anchors anchors;
    UiEdges margin;
    fields.Optional("anchor", anchors);
    // Read after the anchor, so that a written pivot replaces the one the anchor implies.
    fields.Optional("pivot", anchors.pivot);
    fields.Optional("at", anchoredPosition);
    fields.Optional("size", extraSize);
    fields.Optional("margin", margin);
    if (!fields.IsReading()) return;

    anchoredPosition += Vec2(LocalPosition());
    anchorMin = anchors.min;
    anchorMax = anchors.max;
    pivot = anchors.pivot;
    for (int i : {0, 1}) {
        // Margins count only on a stretching side, where they replace the size. With left 10,
        // right 30, a parent 200 wide and a central pivot, the extra size is -40 and the offset
        // -10, so the left edge lands at 10.
        if (anchorMin[i] == anchorMax[i]) continue;
        extraSize[i] = -margin.Total()[i];
        anchoredPosition[i] += margin.bottomLeft[i] + extraSize[i] * pivot[i];
    }
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    Reflow();
}

void UiRect::SetSize(Vec2 value) {
    if (value == size) return;
    // Takes off what the anchors already span: 160 within a fully spanned 200 stores -40.
    extraSize = value - ParentArea().size * (anchorMax - anchorMin);
    Reflow();
}

void UiRect::SetPivot(Vec2 value) {
    pivot = value;
    Reflow();
    // The size stays the same, so Reflow does not reach the children, yet the area has shifted
    // around the pivot and they are anchored in it.
    ReflowChildren();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Reflow();
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Vec2 min = Area().min, max = Area().Max();
    return {ToWorld({min.x, min.y, 0}), ToWorld({min.x, max.y, 0}), ToWorld({max.x, max.y, 0}),
            ToWorld({max.x, min.y, 0})};
}

Rect UiRect::WorldArea() const {
    const auto corners = WorldCorners();
    return BoxAround({Vec2(corners[0]), Vec2(corners[1]), Vec2(corners[2]), Vec2(corners[3])});
}

Rect UiRect::ScreenArea() const {
    return Projection(*this).BoxOf(Area());
}

bool UiRect::ContainsScreenPoint(Vec2 pixels) const {
    const auto local = ScreenToLocal(pixels);
    return local && Area().Contains(*local);
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixels) const {
    return Projection(*this).ToLocal(pixels);
}

void UiRect::RebuildLayout() {
    UiLayout::ArrangeTree(*this, true);
}

void UiRect::OnPositionSet() {
    // The inverse of the position in Reflow, so that the next reflow keeps the place.
    anchoredPosition = Vec2(LocalPosition()) - AnchorPoint(ParentArea());
}

Rect UiRect::ParentArea() const {
    const UiRect* outer = From(Parent().Get());
    // Without a rectangle above, the area is empty at the origin: anchors have no effect, and the
    // size is just the extra size.
    return outer ? outer->Area() : Rect();
}

Vec2 UiRect::AnchorPoint(const Rect& parentArea) const {
    // On a stretching side, the anchor point lies at the pivot's share of the span.
    return parentArea.min + parentArea.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UiRect::Reflow() {
    const Rect parentArea = ParentArea();
    const Vec3 position(AnchorPoint(parentArea) + anchoredPosition, LocalPosition().z);
    if (position != LocalPosition()) PlaceAt(position);
    const Vec2 newSize = parentArea.size * (anchorMax - anchorMin) + extraSize;
    // Children depend on this rectangle's area in its own space, so a mere move does not concern
    // them.
    if (newSize == size) return;
    // Stored before the children reflow, since they read it through Area.
    size = newSize;
    ReflowChildren();
}

void UiRect::ReflowChildren() {
    for (Transform* child : ChildList()) {
        if (UiRect* rect = From(child)) rect->Reflow();
    }
}

}  // namespace duskline
