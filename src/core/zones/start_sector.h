#pragma once

#include "engine/engine.h"

namespace duskline {

/// Shows one of several alternative sceneries, picked at random.
class StartSector final : public Component {
    void Describe(Fields& fields) override { fields.Required("objects", objects); }
    void OnStart() override;

    std::vector<Ref<SceneObject>> objects;
};

}  // namespace duskline
