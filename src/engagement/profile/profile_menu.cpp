/*
 * Builds a page and a button for each active item type and switches between them. A button reports
 * its type to OnTabActive, which selects the matching page and button and deselects the others.
 * Item clicks go from the page to the callback given to Setup, and UsedItem later moves the mark
 * to the item in use.
 */
#include "engagement/profile/profile_menu.h"

#include "engine/ui/ui_group.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {

REGISTER_COMPONENT(ProfileMenu);

void ProfileMenu::Describe(Fields& fields) {
    fields.Required("playerProfile", playerProfile);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("tabMenuHolder", tabMenuHolder);
    fields.Required("tabButtonHolder", tabButtonHolder);
    fields.Required("tabMenuTemplate", tabMenuTemplate);
    fields.Required("tabButtonTemplate", tabButtonTemplate);
}

void ProfileMenu::Setup(const std::vector<Asset<ItemData>>& itemData, Callback<ItemInfo> onItemClick,
                        ItemType activeItemType) {
    // Tabs are appended, so a second call would add another set beside the first.
    for (const Asset<ItemData>& data : itemData) {
        if (!data->active) continue;
        const auto page = tabMenus.emplace_back(Instantiate<TabMenu>(tabMenuTemplate, tabMenuHolder));
        page->type = data->type;
        page->CreateItems(data->items, data->itemTemplate);
        page->OnItemClickEvent.Subscribe(this, onItemClick);
        const auto button =
            tabButtons.emplace_back(Instantiate<profile::TabButton>(tabButtonTemplate, tabButtonHolder));
        button->Setup(data->type);
        button->OnButtonClickEvent.Subscribe(this, &ProfileMenu::OnTabActive);
    }
    // Runs after the loop because it sets every page and button, which hides all pages but the
    // starting one.
    OnTabActive(activeItemType);
}

void ProfileMenu::Show() {
    ToggleCanvasGroup(canvasGroup, true, 0.3f);
}

void ProfileMenu::Hide() {
    ToggleCanvasGroup(canvasGroup, false, 0.2f);
}

void ProfileMenu::UsedItem(const ItemInfo& iconInfo) {
    const Ref<TabMenu> page = GetTabMenu(iconInfo.type);
    if (!page) return;
    // An index that the page lacks gives an empty reference, which equals no item, so all marks
    // are cleared.
    const Ref<ProfileItem> used = page->GetProfileItem(iconInfo.index);
    for (const Ref<ProfileItem>& item : page->items) item->UsedItem(item == used);
}

Ref<TabMenu> ProfileMenu::GetTabMenu(ItemType type) const {
    const auto page = std::ranges::find(tabMenus, type, [](const Ref<TabMenu>& each) { return each->type; });
    return page == tabMenus.end() ? nullptr : *page;
}

void ProfileMenu::OnTabActive(ItemType itemType) {
    for (const auto& button : tabButtons) button->SetSelected(button->type == itemType);
    for (const auto& page : tabMenus) page->SetSelected(page->type == itemType);
}

}  // namespace duskline
