#pragma once

#include "engine/scene/component.h"

namespace duskline {

/// While enabled, draws a line around the models on its object and below it.
class Outline final : public Component {
public:
    Color color{1, 0.25f, 0.2f};
    /// Pixels of a picture 960 high.
    float width = 2;
    /// Scales the width; for a pulse.
    float dilation = 1;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace duskline
