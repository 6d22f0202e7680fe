#pragma once

namespace duskline {

/// Everything the player can own. The numbers are stored in the save, and the names form stored keys.
enum class ResourceType {
    Money,
    GoldBar,
    WayfarerTag,
    FighterBadge,
    GunUpgradeShard,
    HeavyGunUpgradeShard,
    XP,
    MedkitShard,
    GrenadeShard,
    DroneShard,
    GearBootsShard,
    GearVestShard,
    GearHelmetShard,
    MedkitConsumable,
    GrenadeConsumable,
    DroneConsumable,
    GearBoots,
    GearVest,
    GearHelmet,
    Carla,
    David,
    Cynthia,
    John,
    Ramos,
    Sarah,
    Jason,
    None,
    Skipit,
    Wrench,
    KillCount,
    Headshot,
    Mia,
};

/// Gear is owned item by item; every other kind is a count.
constexpr bool IsGear(ResourceType type) {
    return type >= ResourceType::GearBoots && type <= ResourceType::GearHelmet;
}

constexpr bool IsCharacter(ResourceType type) {
    return (type >= ResourceType::Carla && type <= ResourceType::Jason) || type == ResourceType::Mia;
}

/// The shard that buys a consumable or upgrades a kind of gear; None for anything else.
constexpr ResourceType ShardOf(ResourceType type) {
    switch (type) {
        case ResourceType::MedkitConsumable: return ResourceType::MedkitShard;
        case ResourceType::GrenadeConsumable: return ResourceType::GrenadeShard;
        case ResourceType::DroneConsumable: return ResourceType::DroneShard;
        case ResourceType::GearBoots: return ResourceType::GearBootsShard;
        case ResourceType::GearVest: return ResourceType::GearVestShard;
        case ResourceType::GearHelmet: return ResourceType::GearHelmetShard;
        default: return ResourceType::None;
    }
}

}  // namespace duskline
