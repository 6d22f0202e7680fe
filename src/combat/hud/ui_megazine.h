#pragma once

#include "engine/engine.h"

namespace duskline {

class UiButton;
class UiGroup;
class UiImage;
class UiText;

/// The ammunition counter and the reload button, shown while a zone runs.
class UIMegazine final : public Component {
public:
    void SetAmmoText(int ammo);
    void OnShoot() { SetReloadButtonActivity(); }
    void OnReload() { AllowReload(false); }
    void ToggleUI(bool state);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void SetReloadButtonActivity();
    void AllowReload(bool allowed);

    Ref<UiGroup> canvasGroup;
    Ref<UiText> ammoText;
    Ref<UiButton> ReloadButton;
    Ref<UiImage> ReloadButtonIcon;
};

}  // namespace duskline
