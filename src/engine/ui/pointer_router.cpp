/*
 * Follows one touch from press to release. At first the touch may become either a click or a drag,
 * so Press remembers both the object hit and the nearest one with handlers. Move offers the drag
 * upward once the finger has strayed far enough, and Release clicks only if the target is still
 * under the finger. Every ending goes through Cancel, which sends the ups and drag ends that are
 * still owed.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_scroll_view.h"

namespace duskline {
namespace {

/// Canvas units that the finger may stray before it drags.
constexpr float dragThreshold = 24;
/// How long a button must have shown before a touch that begins on it presses it: longer than a button takes to pop
/// or fade in, and shorter than anyone takes to see a button and reach for it.
constexpr float settleSeconds = 0.25f;

void StopGlidesAround(Ref<Transform> object) {
    for (; object; object = object->Parent()) {
        if (const auto scrollView = object->Get<UiScrollView>()) scrollView->StopMoving();
    }
}

}  // namespace

std::vector<Ref<PointerHandler>> HandlersOn(const Transform& object) {
    std::vector<Ref<PointerHandler>> handlers;
    for (const auto& component : object.GetObject()->Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && component->IsLive() && handler->WantsPointer()) handlers.push_back(handler);
    }
    return handlers;
}

Ref<Transform> NearestHandlerObject(Ref<Transform> object) {
    while (object && HandlersOn(*object).empty()) object = object->Parent();
    return object;
}

bool AnswersTouches(const Transform& object) {
    const Ref<UiButton> button = object.Get<UiButton>();
    return (!button || (button->IsInteractable() && button->HasShownFor(settleSeconds))) &&
           UiGroup::AllowsInteraction(object);
}

void PointerRouter::Press(Vec2 position, Ref<UiRect> hit) {
    // Ends a touch that was never released, so that its handlers still get their up or drag end.
    Cancel();
    pointer = {.position = position, .pressPosition = position};
    touched = hit;
    // Done before looking for a target, so a touch stops a gliding view even where nothing answers
    // it.
    StopGlidesAround(hit);
    const Ref<Transform> target = NearestHandlerObject(hit);
    if (!target || !AnswersTouches(*target)) return;
    // Set before the handlers run, so that a Cancel from within one of them clears it too.
    clickTarget = target;
    pressed = HandlersOn(*target);
    Send(pressed, &PointerHandler::OnPointerDown);
}

void PointerRouter::Move(Vec2 position) {
    if (position == pointer.position) return;
    pointer.delta = position - std::exchange(pointer.position, position);
    // Measured straight from the press: at a scale factor of 2, the finger must be more than 48
    // pixels away.
    if (touched && Distance(position, pointer.pressPosition) > dragThreshold * UiCanvas::ScaleFactor()) BeginDrag();
    // The move that starts a drag also sends OnDrag, right after OnDragBegin.
    Send(dragged, &PointerHandler::OnDrag);
}

void PointerRouter::BeginDrag() {
    // Emptying `touched` means the drag is offered once per touch. If nobody takes it, the press
    // and its click stay possible.
    for (Ref<Transform> object = std::exchange(touched, {}); object; object = object->Parent()) {
        if (!AnswersTouches(*object)) continue;
        dragged = HandlersOn(*object);
        std::erase_if(dragged, [this](const Ref<PointerHandler>& handler) { return !handler->WantsDrag(pointer); });
        if (dragged.empty()) continue;
        // Any drag rules out the click. An object that drags after its own press stays pressed
        // until Cancel, while another's press ends here.
        if (std::exchange(clickTarget, {}) != object) Send(std::exchange(pressed, {}), &PointerHandler::OnPointerUp);
        return Send(dragged, &PointerHandler::OnDragBegin);
    }
}

void PointerRouter::Release(Ref<UiRect> hit) {
    // Kept aside because Cancel clears it. The up comes before the click, and since its handlers
    // may change things, the target is checked again.
    const Ref<Transform> target = clickTarget;
    Cancel();
    if (target && NearestHandlerObject(hit) == target && AnswersTouches(*target)) {
        Send(HandlersOn(*target), &PointerHandler::OnPointerClick);
    }
}

void PointerRouter::Cancel() {
    touched = clickTarget = {};
    Send(std::exchange(pressed, {}), &PointerHandler::OnPointerUp);
    Send(std::exchange(dragged, {}), &PointerHandler::OnDragEnd);
}

void PointerRouter::Send(const std::vector<Ref<PointerHandler>>& handlers, Hook hook) const {
    // A copy, since a handler may suspend the game, which cancels the touch.
    for (const Ref<PointerHandler>& handler : std::vector(handlers)) {
        if (handler) Guarded(handler, [&] { (handler.Get()->*hook)(pointer); });
    }
}

}  // namespace duskline
