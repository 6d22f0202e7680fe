#pragma once

#include "engine/engine.h"

namespace duskline {

/// Shows a notice for as long as the player's progress cannot be written.
class SaveWarning final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<SceneObject> notice;
};

}  // namespace duskline
