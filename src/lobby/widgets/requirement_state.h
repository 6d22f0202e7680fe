#pragma once

namespace duskline {

/// What the action area of a gun or a wayfarer offers.
enum class RequirementType { None, Lock, Upgrade, Equip, Max };

struct RequirementState {
    RequirementType type = RequirementType::None;
    /// Also beside EQUIP: a fully upgraded gun or wayfarer says so whether it is in hand or not.
    bool showsMaxMark = false;

    bool operator==(const RequirementState&) const = default;
};

/// The one rule for every screen that shows a gun or a wayfarer: locked; else equip what is not in hand; else the
/// highest level; else an upgrade.
RequirementState DecideRequirement(bool isUnlocked, bool isSelected, bool isFullyUpgraded);

}  // namespace duskline
