#pragma once

#include "engine/engine.h"

namespace duskline {

/// Ticks a clock hand round by quarters while it is shown.
class TimerIcon final : public Component {
    void Describe(Fields& fields) override { fields.Required("Ticker", Ticker); }
    void OnEnable() override;
    void OnDisable() override { clockSequence.Kill(); }

    Ref<Transform> Ticker;
    Tween clockSequence;
};

}  // namespace duskline
