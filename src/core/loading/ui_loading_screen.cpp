#include "core/loading/ui_loading_screen.h"

#include "engine/ui/ui.h"
#include "toolkit/assets/asset_manager.h"

namespace duskline {

REGISTER_COMPONENT(UILoadingScreen);

namespace {

constexpr float hideSeconds = 0.4f;

}  // namespace

void UILoadingScreen::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("bgImage", bgImage);
    fields.Required("fillImage", fillImage);
    fields.Required("hintText", hintText);
}

void UILoadingScreen::ShowLoadingScreen(Callback<> onComplete, float duration) {
    SetShown(true);
    SetProgress(0);
    canvasGroup->SetActive(true);
    Tweens().Fade(canvasGroup, 1, duration).Unscaled().OnComplete(onComplete);
}

void UILoadingScreen::HideLoadingScreen() {
    SetShown(false);
    Tweens().Fade(canvasGroup, 0, hideSeconds).Unscaled().OnComplete([this] { canvasGroup->SetActive(false); });
}

void UILoadingScreen::SetShown(bool shown) {
    KillTweens(fillImage);
    KillTweens(canvasGroup);
    canvasGroup->SetInteractable(shown);
    canvasGroup->SetBlocksTouches(shown);
}

void UILoadingScreen::DoProgress(float from, float to, float duration, Callback<> onComplete) {
    KillTweens(fillImage);
    SetProgress(from);
    Tweens().Fill(fillImage, to, duration).Unscaled().OnComplete(onComplete);
}

void UILoadingScreen::SetProgress(float progress) {
    fillImage->SetFill(progress);
}

void UILoadingScreen::ChangeHintTextState(bool shown) {
    hintText->SetActive(shown);
}

void UILoadingScreen::SetHintText(const std::string& hint) {
    hintText->SetText(hint.empty() ? "LOADING ..." : hint);
}

void UILoadingScreen::SetLoadingScerenSprite(const AssetReference<Sprite>& picture) {
    AssetManager::Instance->UnloadAsset(std::exchange(previousLoadScreenAsset, picture));
    const auto show = [this, picture](Asset<Sprite> sprite) {
        if (!sprite || picture != previousLoadScreenAsset) return;
        bgImage->SetColor({});
        bgImage->SetSprite(sprite);
    };
    AssetManager::Instance->LoadAsset(picture, {this, show});
}

}  // namespace duskline
