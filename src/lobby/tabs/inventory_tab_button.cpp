/*
 * Switches an inner tab's button between two looks and raises its event once the new look is in
 * place, whether a press or code selected it.
 */
#include "lobby/tabs/inventory_tab_button.h"

#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(InventoryTabButton);

void InventoryTabButton::Describe(Fields& fields) {
    TabButton::Describe(fields);
    fields.Required("pivot", pivot);
    fields.Required("bgSelected", bgSelected);
    fields.Required("HighlightImage", HighlightImage);
    fields.Required("text", text);
    fields.Optional("colorImages", colorImages);
    fields.Optional("stateColors", stateColors);
    fields.Optional("unselectedScale", unselectedScale);
    // ShowSelection reads entry 0 or 1 through at(), which throws if the list is shorter.
    fields.Expect(stateColors.size() == 2, "stateColors", "expected two colours");
}

void InventoryTabButton::OnSelectButton() {
    ShowSelection(true);
    OnClickTabButtonEvent.Raise();
}

void InventoryTabButton::OnUnselectButton() {
    ShowSelection(false);
}

void InventoryTabButton::ShowSelection(bool selected) {
    // The overrides above do not call the base versions, so the flag has to be kept here.
    isButtonSelected = selected;
    bgSelected->SetActive(!selected);
    HighlightImage->SetActive(selected);
    pivot->SetLocalScale(selected ? 1 : unselectedScale);
    const Color color = stateColors.at(selected ? 1 : 0);
    for (const Ref<UiImage>& image : colorImages) image->SetColor(color);
    text->SetColor(color);
}

}  // namespace duskline
