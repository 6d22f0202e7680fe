#pragma once

#include "economy/resources/upgrade_requirement_info.h"

namespace duskline {

class Sprite;

/// The design values of a kind, or of one model of a kind of gear. Tiers and levels count from 1.
struct ResourceVariant {
    Asset<Sprite> Icon;
    /// From 0; shown to the player as "V1", "V2", ...
    int Index = 0;
    int MaxTier = 0;
    /// The highest level at tier 1.
    int baseLevelNo = 0;
    int LevelIncreasePerTier = 0;
    int BaseCP = 0;
    int CPIncreasePerLevel = 0;
    int CPIncreasePerTier = 0;
    Cost upgradeRequirementInfos;

    void Describe(Fields& fields);

    int GetCurrentCp(int tierNo, int levelNo) const;
    int GetMaxLevel(int tierNo) const;
    int GetMaxTier() const { return MaxTier; }
    int GetMaxCp() const;
};

/// An owned count, one owned gear item, or a reward. Gear items are told apart by identity, never by their fields.
struct ResourceInfo {
    ResourceType resourceType = ResourceType::None;
    int Amount = 0;
    int Tier = 1;
    int Level = 1;
    /// Adding the record to the store makes it an entry of its own.
    bool isMergeable = false;
    /// The reward is of a kind that the player has never been given.
    bool firstTime = false;
    ResourceVariant resourceVariant;

    void SetAmount(int amount) { Amount = amount; }
    /// Stops at the largest count there is.
    void AddAmount(int amount);
    /// Stops at 0.
    void DeductAmount(int amount);

    int CombatPower() const { return resourceVariant.GetCurrentCp(Tier, Level); }
    bool IsAtMaxLevel() const { return Level >= resourceVariant.GetMaxLevel(Tier); }
    /// The price of this gear item's next level.
    Cost UpgradeCost() const;
    /// What recycling this gear item pays.
    Cost RecycleRefund() const;
};

using ResourceInfoPtr = std::shared_ptr<ResourceInfo>;
using ResourceList = std::vector<ResourceInfoPtr>;

}  // namespace duskline
