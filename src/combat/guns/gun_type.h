#pragma once

namespace duskline {

/// The number of the selected gun is stored, and the names form stored keys.
enum class GunType {
    NONE,
    Dummy,
    Handgun,
    MP5,
    M4,
    AK47,
    Sniper,
    Minigun,
    Crossbow,
    Bazooka,
    Flamethrower,
    HeavyMachineGun_ENEMY,
    LaserGun,
    HeavyMachineGun_PLAYER,
    HybridGun,
    Uzi,
};

}  // namespace duskline
