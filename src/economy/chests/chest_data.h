#pragma once

#include "economy/chests/chest_box_type.h"
#include "economy/resources/chest_box_resource.h"

namespace duskline {

class Sprite;

/// The currencies that a chest of that kind can roll.
std::vector<ResourceType> CurrenciesOf(ChestBoxType type);

struct UnlockDuration {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    void Describe(Fields& fields);
};

/// One kind of chest: how long it takes, what skipping the wait costs, and what it may give.
struct ChestData {
    ChestBoxType m_ChestBoxType = ChestBoxType::NONE;
    std::string m_ChestName;
    /// Unique; this is what the save knows a chest by.
    int ChestIndex = 0;
    Asset<Sprite> m_ChestBoxSprite;
    UnlockDuration m_UnlockDuration;
    ResourceType m_ResourceTypeToOpenInstantly = ResourceType::GoldBar;
    int m_ResourceAmountToOpenInstantly = 0;
    bool isForceUnlock = false;
    /// Kinds that may be given before the player has unlocked them.
    std::vector<ResourceType> forceUnlockResources;
    /// The most rewards of one opening.
    int resourceLimit = 0;
    std::vector<ChestBoxResource> chestBoxResources;

    void Describe(Fields& fields);
    /// 0 for a chest that opens without waiting.
    int GetUnlockTimeInSeconds() const;
    void SetUnlockTime(int minutes);
    /// An entry of kind None when the chest has none of that kind.
    ChestBoxResource GetChestBoxResource(ResourceType type) const { return EntryOf(chestBoxResources, type); }
};

}  // namespace duskline
