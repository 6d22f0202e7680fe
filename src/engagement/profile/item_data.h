#pragma once

#include "engagement/profile/profile_info.h"

namespace duskline {

/// The flags, or the frames, that a profile can choose from.
struct ItemData {
    ItemType type = ItemType::None;
    /// Whether the profile menu has a tab for them.
    bool active = true;
    Asset<Template> itemTemplate;
    /// One for each picture, numbered from 0.
    std::vector<ItemInfo> items;

    void Describe(Fields& fields);
    /// The first item for an index that there is none of.
    const ItemInfo& GetItemInfo(int index) const;
};

}  // namespace duskline
