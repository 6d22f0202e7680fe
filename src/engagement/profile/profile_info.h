#pragma once

#include "engine/engine.h"

namespace duskline {

class Sprite;

enum class ItemType { None, Flag, Frame };

/// One flag or frame.
struct ItemInfo {
    ItemType type = ItemType::None;
    int index = 0;
    /// Not stored: it is looked up from the other two.
    Asset<Sprite> resource;

    void Describe(Fields& fields);
};

/// The player's identity in the lobby and on the leaderboard.
struct ProfileInfo {
    std::string playerName = "You";
    /// The chosen item of each type.
    std::vector<ItemInfo> itemInfos;
    int Level = 1;
    /// Towards the next level, out of 100.
    int CurrentXP = 0;

    void Describe(Fields& fields);
    /// An item of type None when none is chosen.
    ItemInfo GetItemInfo(ItemType type) const;
    bool ItemExists(ItemType type) const;
    /// Replaces the chosen item of the same type, if there is one.
    void UpdateInfo(const ItemInfo& itemInfo);
};

}  // namespace duskline
