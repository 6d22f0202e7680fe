#pragma once

#include "engine/engine.h"

namespace duskline {

/// Sweeps its object between two local positions, over and over.
class Shine final : public Component {
public:
    void StartShine();
    void EndShine();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Vec3 ShineStartFrom;
    Vec3 ShineEndTo;
    float ShineDuration = 1;
    float ShineDelay = 0;
    Ease ShineEasing = Ease::Linear;
    bool AutoShine = false;
    Tween ShineSequence;
};

}  // namespace duskline
