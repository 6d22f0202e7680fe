#pragma once

#include "engine/engine.h"

namespace duskline {

class ParticleEmitter;
class UiRect;

/// The banner that slams in when a level is won or lost, and then rises to head the end screen.
class LevelEndTitle final : public Component {
public:
    void Play(bool isVictory);
    /// To an anchored height.
    void RiseTo(float y);

private:
    void Describe(Fields& fields) override;

    Ref<UiRect> titleRect;
    Ref<Transform> victory;
    Ref<Transform> defeat;
    Ref<ParticleEmitter> confetti;
    /// The anchored height at which it appears.
    float startY = -600;
};

}  // namespace duskline
