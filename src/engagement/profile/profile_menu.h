#pragma once

#include "engagement/profile/item_data.h"
#include "engagement/profile/player_profile.h"
#include "engagement/profile/selection_ui.h"

namespace duskline {

/// The panel on which the player names themselves and picks a flag and a frame.
class ProfileMenu final : public Component {
public:
    Ref<profile::PlayerProfile> playerProfile;

    /// Builds a tab for each active type of item.
    void Setup(const std::vector<Asset<ItemData>>& itemData, Callback<ItemInfo> onItemClick, ItemType activeItemType);
    void Show();
    void Hide();
    /// Marks the item as the one in use on its tab.
    void UsedItem(const ItemInfo& iconInfo);
    /// Empty for a type that has no tab.
    Ref<TabMenu> GetTabMenu(ItemType type) const;

private:
    void Describe(Fields& fields) override;
    void OnTabActive(ItemType itemType);

    Ref<UiGroup> canvasGroup;
    Ref<Transform> tabMenuHolder;
    Ref<Transform> tabButtonHolder;
    Asset<Template> tabMenuTemplate;
    Asset<Template> tabButtonTemplate;
    std::vector<Ref<TabMenu>> tabMenus;
    std::vector<Ref<profile::TabButton>> tabButtons;
};

}  // namespace duskline
