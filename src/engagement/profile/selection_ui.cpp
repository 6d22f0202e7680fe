/*
 * Implements the selectable parts of the profile menu on a shared base that turns a button press
 * into OnButtonClick. An item reports itself to its page, which moves the selection and passes the
 * item's data on, while a tab button reports its type. Selected and used are separate states: a
 * tap moves the selection, and the used mark changes only through UsedItem.
 */
#include "engagement/profile/selection_ui.h"

#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(ProfileItem);
REGISTER_COMPONENT(TabMenu);

void SelectionUI::Describe(Fields& fields) {
    fields.Optional("button", button);
    fields.Optional("backgroundImage", backgroundImage);
}

void SelectionUI::OnCreate() {
    // The call is virtual, so a derived class reacts by overriding OnButtonClick and needs no
    // subscription of its own.
    if (button) button->OnClick.Subscribe(this, &SelectionUI::OnButtonClick);
}

void SelectionUI::InputActive(bool active) {
    if (button) button->SetInteractable(active);
}

void ProfileItem::Describe(Fields& fields) {
    SelectionUI::Describe(fields);
    fields.Required("iconImage", iconImage);
    fields.Required("usedImage", usedImage);
}

void ProfileItem::Setup(const ItemInfo& item) {
    info = item;
    iconImage->SetSprite(item.resource);
    GetObject()->SetName(Format("{}{}", EnumName(item.type), item.index));
}

void ProfileItem::UsedItem(bool active) {
    // Using an item also selects it, but clearing the mark leaves the selection alone.
    if (active) SetSelected(true);
    usedImage->SetActive(active);
}

void TabMenu::Describe(Fields& fields) {
    SelectionUI::Describe(fields);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("itemHolder", itemHolder);
}

void TabMenu::CreateItems(const std::vector<ItemInfo>& infos, const Asset<Template>& itemTemplate) {
    for (const ItemInfo& info : infos) {
        const auto item = items.emplace_back(Instantiate<ProfileItem>(itemTemplate, itemHolder));
        item->Setup(info);
        item->OnButtonClickEvent.Subscribe(this, &TabMenu::OnItemButtonClick);
    }
}

Ref<ProfileItem> TabMenu::GetProfileItem(int index) const {
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void TabMenu::UnselectedAllItem() {
    for (const Ref<ProfileItem>& item : items) item->SetSelected(false);
}

void TabMenu::SetSelected(bool selected) {
    SelectionUI::SetSelected(selected);
    // A hidden page stays in the scene and only turns transparent, so it must also stop blocking
    // touches meant for the page that is shown.
    canvasGroup->SetAlpha(selected ? 1 : 0);
    canvasGroup->SetBlocksTouches(selected);
}

void TabMenu::OnItemButtonClick(Ref<ProfileItem> profileItem) {
    UnselectedAllItem();
    profileItem->SetSelected(true);
    OnItemClickEvent.Raise(profileItem->info);
}

namespace profile {

REGISTER_COMPONENT_AS(TabButton, "ProfileTabButton");

void TabButton::Describe(Fields& fields) {
    SelectionUI::Describe(fields);
    fields.Required("nameText", nameText);
    fields.Required("selectedColor", selectedColor);
    fields.Required("unselectedColor", unselectedColor);
}

void TabButton::Setup(ItemType itemType) {
    type = itemType;
    nameText->SetText(std::string(EnumName(type)));
}

void TabButton::SetSelected(bool selected) {
    SelectionUI::SetSelected(selected);
    backgroundImage->SetColor(selected ? selectedColor : unselectedColor);
    // The open tab's button is disabled, so it cannot be tapped again until another tab is chosen.
    InputActive(!selected);
}

}  // namespace profile

}  // namespace duskline
