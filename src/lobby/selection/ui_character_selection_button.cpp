/*
 * Turns a tap into an event with the character's type, and draws the picked and unpicked looks. A
 * tap does not mark the button by itself: the selection manager answers the event by calling
 * ToggleSelectionState on its buttons, so that one pick clears the other.
 */
#include "lobby/selection/ui_character_selection_button.h"

#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_outline.h"
#include "engine/ui/ui_shine.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(UICharacterSelectionButton);

void UICharacterSelectionButton::Describe(Fields& fields) {
    fields.Required("CharacterType", CharacterType);
    fields.Required("nameText", nameText);
    fields.Required("image", image);
    fields.Required("grad", grad);
    fields.Required("uiShiny", uiShiny);
    fields.Required("outline", outline);
    fields.Required("colors", colors);
    fields.Required("clickParticle", clickParticle);
    fields.Expect(colors.size() == 2, "colors", "expected two colours");
    fields.Action("OnClick", this, &UICharacterSelectionButton::OnClick);
}

void UICharacterSelectionButton::OnStart() {
    // The label is the enumerator's own name, so renaming it in code changes what the player
    // reads.
    nameText->SetText(std::string(EnumName(CharacterType)));
}

void UICharacterSelectionButton::OnClick() {
    OnClickEvent.Raise(CharacterType);
    PlaySound(AudioID::UIClick);
    clickParticle->Play();
}

void UICharacterSelectionButton::ToggleSelectionState(bool state) {
    grad->SetActive(state);
    // The outline marks the unpicked state, the opposite of grad.
    outline->SetEnabled(!state);
    image->SetColor(colors.at(state ? 1 : 0));
}

void UICharacterSelectionButton::ToggleUIShine(bool state) {
    uiShiny->SetEnabled(state);
}

}  // namespace duskline
