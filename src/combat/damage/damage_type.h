#pragma once

namespace duskline {

/// Where a bullet struck.
enum class DamageType { None, Body, Head, SmartHead, RightHand, LeftHand, RightLeg, LeftLeg, WeakPoint };

}  // namespace duskline
