/*
 * Keeps the latest settings from the StudioHelper event and checks each requested placement
 * against them before it asks for an ad.
 */
#include "core/money/ad_manager.h"

#include "core/progression/level_progression_manager.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {

REGISTER_COMPONENT(AdManager);

bool IsInterstitialDue(const AdsCustom& settings, InterstitialPlacement placement, int gameLevel) {
    // A first level of 0 or less turns the placement off; with 3, level 2 is too early and level 3
    // is due.
    const auto reached = [gameLevel](int firstLevel) { return firstLevel > 0 && gameLevel >= firstLevel; };
    if (placement == InterstitialPlacement::LevelStart) return reached(settings.showAdOnStartAfterLevel);
    // The flag chooses between lobby and level end, so the two are never both due.
    const auto afterLevel =
        settings.interstitialAfterLevelPreRV ? InterstitialPlacement::Lobby : InterstitialPlacement::LevelEnd;
    return placement == afterLevel && reached(settings.showAdsAfterLevel);
}

void AdManager::OnStart() {
    StudioHelper::OnAdsDataLoad.Subscribe(this, &AdManager::OnAdsDataLoad);
}

int AdManager::GameLevel() const {
    return LevelProgressionManager::LevelNumber();
}

void AdManager::ShowInterstitialAd(InterstitialPlacement placement, Callback<bool> action) {
    if (!IsInterstitialDue(remoteAdsData, placement, GameLevel())) return;
    StudioHelper::ShowAds(AdType::INTERSTITIAL, action, ToLower(EnumName(placement)));
}

}  // namespace duskline
