#pragma once

#include "engine/core/event.h"

namespace duskline {

/// Something that adds to the player's combat power.
class ICombatPowerCalculator {
public:
    virtual ~ICombatPowerCalculator() = default;
    virtual int GetCombatPower() const = 0;

    Event<> OnCombatPowerChangeEvent;
};

}  // namespace duskline
