#pragma once

#include "engine/scene/component.h"

namespace duskline {

/// Adjusts the colours of the 3D picture. Of several, the one enabled last counts.
class ColorGrade final : public Component {
public:
    /// In stops: 1 doubles the light.
    float exposure = 0;
    /// -100 to 100.
    float contrast = 0;
    /// -100 (grey) to 100.
    float saturation = 0;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace duskline
