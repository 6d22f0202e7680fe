/*
 * Rates the running machine, or gives the fixed rating that stands for a quality setting.
 */
#include "engine/platform/device_rating.h"

#include <SDL.h>

#include "engine/render/gpu/gpu_context.h"

namespace duskline {

DeviceRating MeasureDevice() {
    // Only the shader level comes from the typical device: 30 with software drawing, 50 otherwise.
    // The memory is the machine's own.
    const RenderPreset drawing = IsSoftwareGpu() ? RenderPreset::Low : RenderPreset::High;
    return {TypicalDevice(drawing).shaderLevel, SDL_GetSystemRAM()};
}

DeviceRating TypicalDevice(RenderPreset quality) {
    switch (quality) {
        case RenderPreset::High: return {50, 8192};
        case RenderPreset::Medium: return {35, 4096};
        default: return {30, 2048};
    }
}

}  // namespace duskline
