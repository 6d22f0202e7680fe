#pragma once

#include "engine/ui/ui_element.h"

namespace duskline {

/// While enabled, sweeps a band of light over its object's image, in real time.
class UiShine final : public UiElement {
public:
    /// Starts a sweep now. Enabling it does so too.
    void Play();
    /// How far the band has come, 0 to 1; nothing between sweeps.
    std::optional<float> Progress() const;

private:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect& rect) override;
    void OnEnable() override { Play(); }

    float seconds = 0.8f;
    /// Seconds between sweeps.
    float pause = 1.2f;
    bool loop = true;
    float startTime = 0;
};

}  // namespace duskline
