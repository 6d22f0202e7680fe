#pragma once

#include "engine/engine.h"

namespace duskline {

class Camera;

/// Holds the lobby's camera, which has perspective only while a showcase is on screen.
class LobbyCamera final : public Component {
public:
    static inline Ref<LobbyCamera> Instance;
    Ref<Camera> MainCamera;

    void SetCameraPespective(bool isPerspective);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { Instance = this; }
};

}  // namespace duskline
