#pragma once

#include "engine/engine.h"

namespace duskline {

class UiRect;

enum class ShootInput { ShootButton, AutoShoot };

/// Turns touches into the start and stop of firing: any touch, or only one on the fire button.
class UIShoot final : public Component {
public:
    Event<> StartShootEvent;
    Event<> StopShootEvent;
    ShootInput shootInput = ShootInput::AutoShoot;
    Ref<UiRect> shootButtonRect;

    bool IsPointerOverShootButton() const;
    void ForcePointerDown() { OnPointerDown(); }
    void ToggleShootButton(bool state);
    void ToggleControl(bool isAuto);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPointerDown();
    void OnPointerUp();
    void OnShootButtonEnter();
    void OnZoneStart();
    void OnZoneComplete();

    bool isZoneRunning = false;
};

}  // namespace duskline
