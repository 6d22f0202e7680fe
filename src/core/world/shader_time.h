#pragma once

#include "engine/engine.h"

namespace duskline {

/// Drives the clock that animated materials read as "ShaderTime". It wraps, so that it keeps its precision.
class ShaderTime final : public Component {
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override { SetTime(0); }
    void OnUpdate() override;
    void SetTime(float time);

    float _speed = 0.05f;
    float _max = 1;
    float _time = 0;
};

}  // namespace duskline
