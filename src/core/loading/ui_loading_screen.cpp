/*
 * Fades the loading overlay in and out, fills its bar and swaps its picture and gun model. Both
 * fades go through SetShown, which first stops the tweens that are still running. Pictures and
 * guns arrive later by callback, so each callback checks that it still belongs to the latest
 * request before it changes anything.
 */
#include "core/loading/ui_loading_screen.h"

#include "combat/guns/weapon_data_manager.h"
#include "combat/weapons/weapon_body.h"
#include "core/game_manager.h"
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
    fields.Optional("gunHolder", gunHolder);
}

void UILoadingScreen::ShowLoadingScreen(Callback<> onComplete, float duration) {
    ShowCarriedGun();
    SetShown(true);
    SetProgress(0);
    canvasGroup->SetActive(true);
    Tweens().Fade(canvasGroup, 1, duration).Unscaled().OnComplete(onComplete);
}

void UILoadingScreen::HideLoadingScreen() {
    SetShown(false);
    // Touches pass through as soon as the fade begins, but the group stays active until the fade
    // ends so that it can be seen.
    Tweens().Fade(canvasGroup, 0, hideSeconds).Unscaled().OnComplete([this] { canvasGroup->SetActive(false); });
}

void UILoadingScreen::SetShown(bool shown) {
    // A hide that is still fading would switch the group off at its end, even under a newly shown
    // screen, so old tweens go first.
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
    // The new reference is stored before the load starts, because the callback compares against
    // it. If A is requested and then B, a late A no longer matches and is dropped.
    AssetManager::Instance->UnloadAsset(std::exchange(previousLoadScreenAsset, picture));
    const auto show = [this, picture](Asset<Sprite> sprite) {
        if (!sprite || picture != previousLoadScreenAsset) return;
        bgImage->SetColor({});
        bgImage->SetSprite(sprite);
    };
    AssetManager::Instance->LoadAsset(picture, {this, show});
}

void UILoadingScreen::ShowCarriedGun() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!gunHolder || !game || !game->weaponDataManager) return;
    const Asset<WeaponData> gun = game->weaponDataManager->GetSelectedWeaponData();
    const WeaponSkinInfo* skin = gun ? gun->GetSkinInfo(gun->GetCurrentSkinIndex()) : nullptr;
    // Every early return comes before the unload, so a gun that is already on show stays with its
    // asset.
    if (!skin) return;
    AssetManager::Instance->UnloadAsset(std::exchange(shownGunAsset, skin->skinAsset));
    // Each request keeps its own number: when request 2 has been made, the arrival of request 1 is
    // ignored. Comparing assets would not tell apart two requests for the same skin.
    const auto arrived = [this, gun, request = ++gunRequests](Asset<Template> body) {
        if (request != gunRequests || !body) return;
        // The old gun is removed only once its successor has arrived, so a failed load leaves it
        // in place.
        if (shownGun) shownGun->GetObject()->DestroyObject();
        shownGun = Instantiate<WeaponBody>(body, gunHolder);
        shownGun->GetObject()->SetLayerWithDescendants(gunHolder->GetObject()->GetLayer());
        shownGun->SetupAttachments(gun->currentUpgradeLevel, false);
    };
    AssetManager::Instance->LoadAsset(skin->skinAsset, {this, arrived});
}

}  // namespace duskline
