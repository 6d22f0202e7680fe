/*
 * Switches a figure between picked and not picked: the base and the body tint change at once, the
 * outline over one second.
 */
#include "lobby/selection/selectable_character.h"

#include "engine/render/outline.h"
#include "engine/render/skinned_renderer.h"

namespace duskline {

REGISTER_COMPONENT(SelectableCharacter);

void SelectableCharacter::Describe(Fields& fields) {
    fields.Required("colors", colors);
    fields.Required("outlinable", outlinable);
    fields.Required("baseObject", baseObject);
    fields.Required("outlineColor", outlineColor);
    fields.Expect(colors.size() == 2, "colors", "expected two colours");
}

void SelectableCharacter::ToggleSelectionState(bool state) {
    baseObject->SetActive(state);
    const Color target = state ? outlineColor : outlineColor.WithAlpha(0);
    // Two tweens would write the same colour, so the old one goes first. The new one mixes from
    // whatever colour the outline has at that moment, so a switch halfway through starts without a
    // jump.
    outlineColorTween.Kill();
    outlineColorTween =
        Tweens().Value(0, 1, 1, [=, this](float t) { outlinable->color = Mix(outlinable->color, target, t); });
    for (const auto& body : GetAllInChildren<SkinnedRenderer>())
        body->properties.SetColor("_Color", colors.at(state ? 1 : 0));
}

}  // namespace duskline
