/*
 * Sorts the device into one of three quality tiers and copies that tier's settings into the
 * renderer. DetermineQuality stores the tier in CurrentGraphicsQuality and ApplyQuality reads it
 * from there, so the rating has to come first; without it the Low default is applied.
 */
#include "core/graphics_quality_manager.h"

namespace duskline {

REGISTER_COMPONENT(GraphicsQualityManager);

GraphicsQuality RateDevice(DeviceRating rating) {
    // Both figures must reach a tier's floor, so the weaker one decides: shader level 50 with 4000
    // megabytes fails here on memory, passes the next test and gives Medium.
    if (rating.shaderLevel >= 45 && rating.memoryMegabytes >= 6000) return GraphicsQuality::High;
    if (rating.shaderLevel >= 35 && rating.memoryMegabytes >= 4000) return GraphicsQuality::Medium;
    return GraphicsQuality::Low;
}

void GraphicsQualityManager::RenderSettings::Describe(Fields& fields) {
    fields.Required("preset", preset);
    fields.Required("lampLimit", lampLimit);
    fields.Optional("coarsePixel", coarsePixel);
    fields.Optional("farPixel", farPixel);
    fields.Optional("triangleBudget", triangleBudget);
}

void GraphicsQualityManager::Describe(Fields& fields) {
    fields.Required("HighQuality", HighQuality);
    fields.Required("MediumQuality", MediumQuality);
    fields.Required("LowQuality", LowQuality);
}

void GraphicsQualityManager::DetermineQuality() {
    CurrentGraphicsQuality = RateDevice(Device::Rating());
}

void GraphicsQualityManager::ApplyQuality() {
    // The order must match the enumerators of GraphicsQuality, whose value is the index below:
    // Medium is 1 and picks the second entry.
    const std::array byQuality{HighQuality, MediumQuality, LowQuality};
    const RenderSettings& settings = byQuality[static_cast<std::size_t>(CurrentGraphicsQuality)];
    Use<Graphics>().preset = settings.preset;
    Use<Graphics>().lampLimit = settings.lampLimit;
    Use<Graphics>().coarsePixel = settings.coarsePixel;
    Use<Graphics>().farPixel = settings.farPixel;
    Use<Graphics>().triangleBudget = settings.triangleBudget;
    Log::Info(Format("Applied Graphics Settings: {} - QUALITY", ToUpper(EnumName(CurrentGraphicsQuality))));
}

}  // namespace duskline
