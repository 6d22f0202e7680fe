/*
 * Turns a list of pictures into numbered items and looks them up by number, falling back to the
 * first.
 */
#include "engagement/profile/item_data.h"

#include "engine/ui/sprite.h"

namespace duskline {

void ItemData::Describe(Fields& fields) {
    std::vector<Asset<Sprite>> resources;
    fields.Required("type", type);
    fields.Optional("active", active);
    fields.Required("itemTemplate", itemTemplate);
    fields.Required("resources", resources);
    fields.Expect(!resources.empty(), "resources", "needs a picture");
    // The size before the push is the new item's number, so an item's index is also its position
    // in the list.
    for (const Asset<Sprite>& picture : resources) items.push_back({type, static_cast<int>(items.size()), picture});
}

const ItemInfo& ItemData::GetItemInfo(int index) const {
    return items.at(index >= 0 && index < std::ssize(items) ? index : 0);
}

}  // namespace duskline
