#pragma once

#include "engine/engine.h"

namespace duskline {

class UiImage;

/// Rings that keep spreading out and fading, one after another.
class Indicator final : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void SetRings(float scale, float alpha);
    void Pulse();

    /// Seconds between one ring and the next.
    float delay = 0.3f;
    float duration = 1;
    float startScale = 1;
    float endScale = 2;
    std::vector<Ref<UiImage>> images;
    Tween loopingTween;
};

}  // namespace duskline
