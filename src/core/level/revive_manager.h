#pragma once

#include "engine/engine.h"

namespace duskline {

/// The terms on which a fallen player may get up again.
class ReviveManager final : public Component {
public:
    bool IsReviveAvailableInLevel() const;

    /// In gold bars.
    int reviveCost = 0;
    /// Seconds that the offer stands.
    int reviveCountDownTime = 0;
    /// Seconds without damage after a revive.
    int afterReviveDamageCoolDownTime = 0;
    /// Revives are offered once more levels than this are won.
    int reviveActivateLevelNo = 0;

private:
    void Describe(Fields& fields) override;
};

}  // namespace duskline
