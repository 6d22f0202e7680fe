#pragma once

#include "engine/engine.h"

namespace duskline {

class Sprite;
class UiGroup;
class UiImage;
class UiText;
class WeaponBody;

/// The overlay that covers every load. It runs on real time, so that a paused level can be left.
class UILoadingScreen final : public Component {
public:
    void ShowLoadingScreen(Callback<> onComplete, float duration);
    void HideLoadingScreen();
    /// Moves the bar between two shares, 0 to 1.
    void DoProgress(float from, float to, float duration, Callback<> onComplete = {});
    void SetProgress(float progress);

    void ChangeHintTextState(bool shown);
    void SetHintText(const std::string& hint);
    /// Shows the picture once it is loaded, and releases the one before.
    void SetLoadingScerenSprite(const AssetReference<Sprite>& picture);

private:
    void Describe(Fields& fields) override;
    void SetShown(bool shown);
    /// Puts the selected gun, in its skin and with the attachments it has earned, in the wayfarer's hands.
    void ShowCarriedGun();

    Ref<UiGroup> canvasGroup;
    Ref<UiImage> bgImage;
    Ref<UiImage> fillImage;
    Ref<UiText> hintText;
    /// Where the carried gun is held over the picture; none shows no gun.
    Ref<Transform> gunHolder;
    Ref<WeaponBody> shownGun;
    AssetReference<Template> shownGunAsset;
    int gunRequests = 0;
    AssetReference<Sprite> previousLoadScreenAsset;
};

}  // namespace duskline
