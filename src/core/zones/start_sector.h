#pragma once

#include "engine/engine.h"

namespace duskline {

/// Shows one of several alternative sceneries, picked at random.
class StartSector final : public Component {
public:
    /// Those of which it shows one once it starts.
    const std::vector<Ref<SceneObject>>& Alternatives() const { return objects; }

private:
    void Describe(Fields& fields) override { fields.Required("objects", objects); }
    void OnStart() override;

    std::vector<Ref<SceneObject>> objects;
};

}  // namespace duskline
