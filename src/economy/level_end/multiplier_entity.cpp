/*
 * Tells whether the indicator or a screen point lies over this slot, and scales the slot's number
 * when its highlight changes.
 */
#include "economy/level_end/multiplier_entity.h"

#include "engine/ui/ui.h"

namespace duskline {
namespace {

constexpr float highlightScale = 1.6f;

}  // namespace

REGISTER_COMPONENT(MultiplierEntity);

void MultiplierEntity::Describe(Fields& fields) {
    fields.Required("MultiplyBy", MultiplyBy);
    fields.Required("RectTransform", RectTransform);
    fields.Required("MultiplierNumberText", MultiplierNumberText);
}

bool MultiplierEntity::Contains(Ref<UiRect> other) const {
    return RectTransform->WorldArea().Overlaps(other->WorldArea());
}

bool MultiplierEntity::Contains(Vec2 screenPos) const {
    return RectTransform->ContainsScreenPoint(screenPos);
}

void MultiplierEntity::Highlight(bool isHighlighted) {
    // The caller passes the state to each slot whenever the hovered one changes. Returning here
    // keeps slots whose state stays the same from starting a needless tween.
    if (std::exchange(highlighted, isHighlighted) == isHighlighted) return;
    Tweens().Scale(MultiplierNumberText, isHighlighted ? highlightScale : 1, 0.1f);
}

}  // namespace duskline
