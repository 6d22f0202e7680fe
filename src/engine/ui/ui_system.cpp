/*
 * Runs the UI each frame: it passes touches to the router, lays out the canvases, advances the
 * scroll views and tells buttons whether they show. Its questions about touches and visibility all
 * walk the node list of ListOverlayNodes, which runs from back to front, so hit tests read it in
 * reverse. That list reflects the transforms as they are at the call, so answers follow the last
 * arrangement.
 */
#include "engine/ui/ui_system.h"

#include <ranges>
#include "engine/core/game_time.h"
#include "engine/platform/input.h"
#include "engine/render/live_list.h"
#include "engine/ui/drawing/ui_draw_layer.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/touch_relay.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"

namespace duskline {
namespace {

/// Fainter than this counts as transparent.
constexpr float leastVisibleAlpha = 0.02f;
/// A button fainter than this is still fading in, and takes no press.
constexpr float leastPressableAlpha = 0.5f;

// The clip is tested in screen pixels, the area in the rectangle's own space. A button may widen
// its area through Reach. A graphic alone decides whether its rectangle catches; without one, the
// rectangle needs a handler.
bool Catches(const UiNode& node, Vec2 point) {
    if (!node.rect || !node.blocks || !node.clip.Contains(point)) return false;
    const UiRect::Attached& attached = node.rect->attached;
    const Rect area = attached.button ? attached.button->Reach().Grow(node.rect->Area()) : node.rect->Area();
    const auto local = node.GetProjection().ToLocal(point);
    if (!local || !area.Contains(*local)) return false;
    if (attached.graphic) return attached.graphic->IsEnabled() && attached.graphic->BlocksTouches();
    return !HandlersOn(*node.rect).empty();
}

std::optional<Vec2> CentreOfShown(const UiNode& node, const Rect& local) {
    const Rect shown = Intersection(node.GetProjection().BoxOf(local), node.clip);
    return IsEmpty(shown) ? std::nullopt : std::optional(shown.Centre());
}

/// Whether the thing that was hit hands a touch at that point on to the target, or to the control around it.
bool Relays(const Transform& hit, Vec2 point, Ref<UiRect> target) {
    const Ref<TouchRelay> relay = hit.GetInParents<TouchRelay>();
    const Ref<UiRect> through = relay ? relay->RelayTarget() : nullptr;
    if (!through || !(target->IsWithin(through) || through->IsWithin(target))) return false;
    // The relay's target must itself catch a touch at this point, or there is nothing to hand it
    // on to.
    const auto hits = Use<UiSystem>().Raycast(point);
    return std::find(hits.begin(), hits.end(), through) != hits.end();
}

// Parents are added before their children, so an outer view advances before those inside it.
// Nested canvases are entered too.
void CollectScrollViews(Transform& object, std::vector<Ref<UiScrollView>>& found) {
    const UiRect* rect = UiRect::From(&object);
    if (rect && rect->attached.scrollView) found.push_back(rect->attached.scrollView);
    for (Transform* child : object.ChildList()) {
        if (child->IsActiveSelf()) CollectScrollViews(*child, found);
    }
}

bool IsNested(const UiCanvas& canvas) {
    const Ref<Transform> parent = canvas.GetTransform()->Parent();
    return parent && parent->GetInParents<UiCanvas>();
}

}  // namespace

UiSystem::UiSystem() : router(std::make_unique<PointerRouter>()), drawLayer(std::make_unique<UiDrawLayer>()) {
    Input::IsTouching();  // Services step in the order they were first used, and the input must come first.
    Use<FrameRenderer>().AddLayer(drawLayer.get());
}

// Defined here because the header only declares the router and the draw layer, and unique_ptr
// needs their full types to delete them.
UiSystem::~UiSystem() = default;

std::vector<Ref<UiRect>> UiSystem::Raycast(Vec2 point) const {
    std::vector<Ref<UiRect>> hits;
    const std::vector<UiNode> nodes = ListOverlayNodes();
    for (const UiNode& node : nodes | std::views::reverse) {
        if (Catches(node, point)) hits.push_back(node.rect);
    }
    return hits;
}

Vec2 UiSystem::PointerPosition() const {
    return Input::TouchPosition();
}

std::vector<VisibleText> UiSystem::VisibleTexts() const {
    std::vector<VisibleText> texts;
    for (const UiNode& node : ListOverlayNodes()) {
        UiText* text = dynamic_cast<UiText*>(node.Graphic());
        // The alphas multiply: a text at 0.1 in groups that come to 0.1 has 0.01 and is left out.
        if (!text || node.alpha * text->Alpha() < leastVisibleAlpha || text->VisibleCharacters() <= 0) continue;
        if (const auto centre = CentreOfShown(node, text->TextArea()))
            texts.push_back({text->PlainText(), *centre, text});
    }
    return texts;
}

std::optional<Vec2> UiSystem::VisibleCentre(Ref<UiRect> target) const {
    for (const UiNode& node : ListOverlayNodes()) {
        if (node.rect && node.rect == target.Get()) return CentreOfShown(node, node.rect->Area());
    }
    return std::nullopt;
}

// Walks from front to back, and the first node that catches the point decides. With a control,
// that node must belong to it; without one, it must lie inside the target or relay to it.
bool UiSystem::WouldReach(Vec2 point, Ref<UiRect> target) const {
    if (!target) return false;
    Ref<Transform> control = NearestHandlerObject(target);
    // A scroll view around the target does not count as its control, since it surrounds its
    // content without being what a tap on that content is for.
    if (control && control != target && control->Get<UiScrollView>()) control = {};
    const std::vector<UiNode> nodes = ListOverlayNodes();
    for (const UiNode& node : nodes | std::views::reverse) {
        // Comes before Catches because a target without a control may catch nothing itself.
        // Getting this far means that nothing in front took the touch.
        if (!control && node.transform == target.Get()) return node.clip.Contains(point);
        if (!Catches(node, point)) continue;
        if (Relays(*node.transform, point, target)) {
            const Ref<Transform> relay = NearestHandlerObject(node.transform);
            return !relay || AnswersTouches(*relay);
        }
        if (!control) {
            const Ref<Transform> inner = NearestHandlerObject(node.transform);
            return node.transform->IsWithin(target) && (!inner || AnswersTouches(*inner));
        }
        return NearestHandlerObject(node.transform) == control && AnswersTouches(*control);
    }
    return false;
}

bool UiSystem::IsButtonAppearingAt(Vec2 point) const {
    const std::vector<Ref<UiRect>> hits = Raycast(point);
    const Ref<Transform> control = hits.empty() ? nullptr : NearestHandlerObject(hits.front());
    const Ref<UiButton> button = control ? control->Get<UiButton>() : nullptr;
    // The button and its groups allow a press, so a refusal by AnswersTouches is taken as a sign
    // that it is still appearing.
    return button && button->IsInteractable() && UiGroup::AllowsInteraction(*control) && !AnswersTouches(*control);
}

void UiSystem::Step(Phase phase) {
    if (phase == Phase::Input) ReadPointer();
    // What is shown over a suspended game must be laid out too.
    if (phase == (Runtime::Current().IsSuspended() ? Phase::Input : Phase::Layout)) Arrange();
}

void UiSystem::OnSuspend(bool suspended) {
    // A touch held at that moment is dropped, so it cannot end as a press later.
    if (suspended) router->Cancel();
}

void UiSystem::ReadPointer() {
    const Vec2 position = Input::TouchPosition();
    // Called only for a press and a release, as each call lists and tests every node.
    const auto frontmost = [&] {
        const auto hits = Raycast(position);
        return hits.empty() ? Ref<UiRect>() : hits.front();
    };
    if (Input::TouchBegan()) return router->Press(position, frontmost());
    if (Input::TouchCancelled()) return router->Cancel();
    // The last position goes to the router before the release.
    if (Input::IsTouching() || Input::TouchEnded()) router->Move(position);
    if (Input::TouchEnded()) router->Release(frontmost());
}

void UiSystem::Arrange() {
    std::vector<Ref<UiScrollView>> scrollViews;
    for (UiCanvas* canvas : LiveList<UiCanvas>::All()) {
        // The walk from the outer canvas reaches the scroll views of a nested one, which would
        // otherwise advance twice in a frame.
        if (IsNested(*canvas)) continue;
        Guarded(canvas, [canvas] {
            canvas->FitToScreen();
            UiLayout::ArrangeTree(*canvas->GetTransform(), false);
        });
        CollectScrollViews(*canvas->GetTransform(), scrollViews);
    }
    // Waits until every canvas is laid out, because the limits depend on final sizes. The buttons
    // come after it, as scrolling can move them in or out of a mask.
    for (const Ref<UiScrollView>& view : scrollViews) view->Advance(Time::RealDelta());
    NoteShownButtons();
}

void UiSystem::NoteShownButtons() {
    std::vector<Ref<UiButton>> shown;
    for (const UiNode& node : ListOverlayNodes()) {
        const Ref<UiButton> button = node.rect ? node.rect->attached.button : nullptr;
        if (button && node.alpha >= leastPressableAlpha && CentreOfShown(node, node.rect->Area())) {
            shown.push_back(button);
        }
    }
    // Buttons that were shown last time and are missing now hear of it first; an empty reference
    // is skipped.
    for (const Ref<UiButton>& button : shownButtons) {
        if (button && std::ranges::find(shown, button) == shown.end()) button->NoteShown(false);
    }
    for (const Ref<UiButton>& button : shown) button->NoteShown(true);
    shownButtons = std::move(shown);
}

}  // namespace duskline
