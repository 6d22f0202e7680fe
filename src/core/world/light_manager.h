#pragma once

#include "engine/engine.h"

namespace duskline {

class Light;

/// Points out a level's sun to the visual preset.
class LightManager final : public Component {
public:
    Ref<Light> MainLight;

private:
    void Describe(Fields& fields) override;
};

}  // namespace duskline
