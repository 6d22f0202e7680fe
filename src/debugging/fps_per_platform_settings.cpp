/*
 * Borrows two settings of the main camera: enabling remembers them and switches both on, disabling
 * puts the remembered values back.
 */
#include "debugging/fps_per_platform_settings.h"

#include "engine/camera/camera.h"

namespace duskline {

REGISTER_COMPONENT(FPS_PerPlatformSettings);

void FPS_PerPlatformSettings::OnEnable() {
    changed = Camera::Main();
    if (!changed) return;
    defaultOpaueColorUsing = changed->requiresOpaqueColor;
    defaultDepthUsing = changed->requiresDepth;
    changed->requiresOpaqueColor = true;
    changed->requiresDepth = true;
}

void FPS_PerPlatformSettings::OnDisable() {
    // Restores the camera that was changed, even if another has become the main one since.
    if (!changed) return;
    changed->requiresOpaqueColor = defaultOpaueColorUsing;
    changed->requiresDepth = defaultDepthUsing;
    changed = nullptr;
}

}  // namespace duskline
