/*
 * Picks one requirement by testing locked first, then selected, then fully upgraded.
 */
#include "lobby/widgets/requirement_state.h"

namespace duskline {

RequirementState DecideRequirement(bool isUnlocked, bool isSelected, bool isFullyUpgraded) {
    using enum RequirementType;
    if (!isUnlocked) return {Lock};
    // A fully upgraded item that is not selected gives {Equip, true}, not Max.
    if (!isSelected) return {Equip, isFullyUpgraded};
    return isFullyUpgraded ? RequirementState{Max, true} : RequirementState{Upgrade};
}

}  // namespace duskline
