#pragma once

#include "engine/engine.h"

namespace duskline {

class Camera;

/// For an effect that reads the picture behind it: while enabled, the main camera keeps a copy of the colour and the
/// depth of what is solid, and afterwards goes back to what it kept before.
class FPS_PerPlatformSettings final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    /// What the camera required before this changed it.
    bool defaultOpaueColorUsing = false;
    bool defaultDepthUsing = false;
    /// The camera changed; empty while there is none.
    Ref<Camera> changed;
};

}  // namespace duskline
