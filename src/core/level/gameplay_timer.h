#pragma once

#include "engine/engine.h"

namespace duskline {

/// Measures a level from its start until it is won.
class GameplayTimer final : public Component {
public:
    static inline Ref<GameplayTimer> Instance;

    /// In whole scaled seconds; 0 outside a level.
    static int LevelTime() { return Instance ? RoundToInt(Instance->levelTime) : 0; }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    bool gameStarted = false;
    float levelTime = 0;
};

}  // namespace duskline
