#pragma once

#include "engine/engine.h"

namespace duskline {

/// A hand on a screen canvas that trails the pointer and shows when it is pressed, for recording the game.
class HandMouseCursor final : public Component {
    void Describe(Fields& fields) override;
    void OnEnable() override { ShowPressed(false); }
    void OnUpdate() override;
    void ShowPressed(bool pressed);

    Ref<Transform> _holderRect;
    Ref<SceneObject> _downGO;
    Ref<SceneObject> _upGO;
};

}  // namespace duskline
