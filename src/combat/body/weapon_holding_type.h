#pragma once

namespace duskline {

/// The value is the animator's "weaponType".
enum class WeaponHoldingType { None, Gun, Throwable, Axe };

}  // namespace duskline
