#pragma once

#include "engine/scene/template.h"

namespace duskline {

class DebugRow;

/// Lists the debug console's options. Without --debug it removes itself.
class DebugPanel final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Toggle();
    void ListOptions();

    Ref<SceneObject> window;
    Ref<Transform> list;
    Asset<Template> rowTemplate;
};

}  // namespace duskline
