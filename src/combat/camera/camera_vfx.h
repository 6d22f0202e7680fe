#pragma once

#include "engine/engine.h"

namespace duskline {

/// Decides a level's weather, and plays its ambience until the level ends.
class CameraVFX final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override { StopAmbience(); }
    /// After the level's look has been chosen.
    int HookOrder() const override { return 1; }
    const char* Ambience() const;
    void StopAmbience();

    /// Where the look allows rain: 0 to 1.
    float rainProbability = 0.5f;
    Ref<SceneObject> rainParticle;
    bool hasRain = false;
};

}  // namespace duskline
