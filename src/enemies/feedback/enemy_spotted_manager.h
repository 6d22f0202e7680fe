#pragma once

#include "engine/engine.h"

namespace duskline {

class UiImage;

/// On human levels, a meter on the HUD that fills while the player stands out of cover.
class EnemySpottedManager final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void WatchPlayer();
    void OnPlayerExposed();
    void OnEnemyLossPlayer();
    void Show(float share);

    Ref<UiImage> spottedImage;
    Ref<SceneObject> spottedTextHolder;
    /// Real seconds from empty to full.
    float spottingTime = 1;
    Color initialColor;
    Color endColor;
    Tween _fillTween;
    /// Nobody is left to see the player run to the next zone.
    bool isZoneCleared = false;
};

}  // namespace duskline
