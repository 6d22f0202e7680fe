/*
 * Scrolls a piece of content by changing its anchored position, with all sums done in "travel",
 * the distance of the content's left or bottom edge behind the viewport's. A drag sets the travel
 * directly while Advance measures its speed; once the finger lifts, Glide carries on from that
 * speed. Limited gives the resting place for a travel, and both the drag and the spring work from
 * it. Range depends on laid-out sizes, so Advance has to come after the layout.
 */
#include "engine/ui/ui_scroll_view.h"

#include "engine/ui/ui_layout.h"

namespace duskline {
namespace {

/// The share of its speed that a glide keeps after a second.
constexpr float glideRetention = 0.1f;
/// Units a second below which a glide ends.
constexpr float restSpeed = 8;
/// The share of the finger's movement that the content follows beyond an end.
constexpr float overshootGive = 0.4f;
constexpr float springSeconds = 0.09f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float speedResponse = 25;
// Within this distance of an end the content snaps onto it, so that the spring does not creep on.
constexpr float restDistance = 0.25f;
/// Layouts place items to within a fraction of a unit.
constexpr float itemSlack = 0.5f;

}  // namespace

REGISTER_COMPONENT(UiScrollView);

void UiScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("direction", direction);
    fields.Optional("wholeItemsAtEnd", wholeItemsAtEnd);
    // PastAnItem measures along x alone, so the option has no meaning for a vertical list.
    fields.Expect(!wholeItemsAtEnd || direction == Direction::Horizontal, "wholeItemsAtEnd",
                  "only a horizontal list can end on whole items");
}

void UiScrollView::AttachTo(UiRect& rect) {
    if (content && !Viewport()) return ReportFault("the content's parent needs a UiRect");
    rect.attached.scrollView = this;
}

// Clearing the flag makes OnDrag ignore the rest of a drag in progress, until a new one begins.
void UiScrollView::OnDisable() {
    dragging = false;
    StopMoving();
}

Ref<UiRect> UiScrollView::Viewport() const {
    return UiRect::From(content->Parent().Get());
}

float UiScrollView::Range(int coordinate) const {
    const float range = content->Size()[coordinate] - Viewport()->Size()[coordinate];
    return wholeItemsAtEnd && coordinate == 0 && range > 0 ? PastAnItem(range) : range;
}

float UiScrollView::PastAnItem(float range) const {
    const float left = content->Area().min.x;
    std::optional<float> nearest;
    for (const Ref<Transform>& child : content->Children()) {
        const UiRect* rect = UiRect::From(child.Get());
        if (!rect || !child->IsActiveSelf()) continue;
        const float end = rect->LocalPosition().x + rect->Area().Max().x - left;
        if (end >= range - itemSlack && (!nearest || end < *nearest)) nearest = end;
    }
    return nearest.value_or(range);
}

float UiScrollView::Travel(int coordinate) const {
    return Viewport()->Area().min[coordinate] - content->LocalPosition()[coordinate] - content->Area().min[coordinate];
}

// More travel means a lower position, hence the subtraction. Only the difference is applied, so
// the anchors need no conversion.
void UiScrollView::SetTravel(int coordinate, float travel) {
    Vec2 position = content->AnchoredPosition();
    position[coordinate] -= travel - Travel(coordinate);
    content->SetAnchoredPosition(position);
}

float UiScrollView::Limited(int coordinate, float travel) const {
    const float range = Range(coordinate);
    if (range > 0) return std::clamp(travel, 0.0f, range);
    // Content 300 high in a view of 500 has a range of -200, and that travel makes the top edges
    // meet.
    return coordinate == 0 ? 0 : range;  // Short content rests at the left, or at the top.
}

float UiScrollView::ScrollPosition(int coordinate) const {
    return Range(coordinate) > 0 ? Travel(coordinate) / Range(coordinate) : static_cast<float>(coordinate);
}

void UiScrollView::SetScrollPosition(int coordinate, float value) {
    // The range below is read from the content's size, which must first reflect any change to its
    // children.
    UiLayout::ArrangeTree(*content, false);
    SetTravel(coordinate, Range(coordinate) > 0 ? value * Range(coordinate) : Limited(coordinate, 0));
    StopMoving();
}

bool UiScrollView::WantsDrag(const Pointer& pointer) const {
    const Vec2 moved = glm::abs(pointer.position - pointer.pressPosition);
    // A drag mostly across this view's direction is declined only when a live scroll view further
    // out can take it.
    if (moved[Along()] >= moved[1 - Along()]) return true;
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<UiScrollView> outer = parent ? parent->GetInParents<UiScrollView>() : nullptr;
    return !outer || !outer->IsLive();
}

void UiScrollView::OnDragBegin(const Pointer&) {
    dragging = true;
    lastTravel = Travel(Along());
    const float limited = Limited(Along(), lastTravel);
    // Undoes the damping of OnDrag, so content caught while overshooting does not jump. With an
    // end at 100 and a travel of 120 this gives 150, which OnDrag turns back into 120.
    draggedTravel = limited + (lastTravel - limited) / overshootGive;
}

void UiScrollView::OnDrag(const Pointer& pointer) {
    const auto to = Viewport()->ScreenToLocal(pointer.position);
    const auto from = Viewport()->ScreenToLocal(pointer.position - pointer.delta);
    if (!dragging || !to || !from) return;
    draggedTravel -= (*to - *from)[Along()];
    SetTravel(Along(), Mix(Limited(Along(), draggedTravel), draggedTravel, overshootGive));
}

void UiScrollView::Advance(float seconds) {
    if (!content || seconds <= 0) return;
    if (dragging) {
        const float travel = Travel(Along());
        // A finger that stops before lifting brings the speed down towards 0, so old movement does
        // not fling the content. In a frame of 0.02 seconds the speed covers half of the gap.
        velocity = Lerp(velocity, (travel - std::exchange(lastTravel, travel)) / seconds, speedResponse * seconds);
    } else if (IsLive()) {
        Glide(seconds);
    }
    AnnounceMovement();
}

void UiScrollView::Glide(float seconds) {
    const float travel = Travel(Along());
    const float limited = Limited(Along(), travel);
    if (std::abs(travel - limited) > restDistance) {
        const float next = SmoothDamp(travel, limited, velocity, springSeconds, seconds);
        const bool arrived = std::abs(next - limited) <= restDistance;
        SetTravel(Along(), arrived ? limited : next);
        if (arrived) StopMoving();
    } else if (std::abs(velocity) > restSpeed) {
        // The power makes the slowdown independent of the frame rate: 1000 units a second become
        // 100 after one second, however many frames that takes.
        velocity *= std::pow(glideRetention, seconds);
        SetTravel(Along(), travel + velocity * seconds);
    }
}

void UiScrollView::AnnounceMovement() {
    const Vec2 state(Travel(Along()), Range(Along()));
    // The new state is stored before the event is raised, so a handler that scrolls the view is
    // noticed on the next call. Nothing is stored at first, so the first call raises it too.
    if (std::exchange(announced, state) != state) OnScrolled.Raise({HorizontalPosition(), VerticalPosition()});
}

}  // namespace duskline
