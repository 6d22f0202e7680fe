#pragma once

namespace duskline {

/// A kind of bullet, and the place of its pool in the list of pools.
enum class WeaponBulletType { Normal, Laser_Blue, Laser_Red, Arrow, Bazooka };

}  // namespace duskline
