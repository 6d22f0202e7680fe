#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer_handler.h"

namespace duskline {

/// Squeezes, and may tilt, an element while it is pressed, and plays a sound when it is clicked.
class UIAnimation final : public Component, public PointerHandler {
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerClick(const Pointer&) override;
    void RememberRestPose();
    void SpringTo(Vec3 scale, Vec3 angles, float turnOvershoot);

    std::string audioID = "UIClick";
    /// Its own unless content names another.
    Ref<Transform> myTransform;
    float duration = 0.2f;
    float scaleMultiplier = 0.99f;
    bool rotate = false;
    float rotAmount = 15;
    float rotDuration = 0.2f;
    Vec3 initialScale;
    Vec3 initialRotation;
};

}  // namespace duskline
