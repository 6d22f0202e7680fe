#pragma once

#include "engine/render/graphics.h"
#include "engine/scene/component.h"

namespace duskline {

/// A scene's own sky and fog: puts them in force whenever it is enabled.
class SceneAtmosphere final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnEnable() override { Use<Graphics>().atmosphere = atmosphere; }

    Atmosphere atmosphere;
};

}  // namespace duskline
