/*
 * Keeps one block of renderer settings for each quality tier, beside the tier now in force, which
 * stays Low until DetermineQuality has run.
 */
#pragma once

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"

namespace duskline {

// ApplyQuality uses these values as array indices, so a tier that is added or moved here needs the
// same change in its array.
enum class GraphicsQuality { High, Medium, Low };

GraphicsQuality RateDevice(DeviceRating rating);

/// Rates the device at start-up, and sets how much the renderer does on it.
class GraphicsQualityManager final : public Component {
public:
    void DetermineQuality();
    void ApplyQuality();

    GraphicsQuality CurrentGraphicsQuality = GraphicsQuality::Low;

private:
    struct RenderSettings {
        RenderPreset preset = RenderPreset::Low;
        int lampLimit = 2;
        float coarsePixel = 0;
        float farPixel = 0;
        int triangleBudget = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    RenderSettings HighQuality;
    RenderSettings MediumQuality;
    RenderSettings LowQuality;
};

}  // namespace duskline
