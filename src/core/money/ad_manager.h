#pragma once

#include "engine/engine.h"
#include "toolkit/bridge/remote_settings.h"

namespace duskline {

enum class InterstitialPlacement { None, Lobby, LevelEnd, LevelStart };

/// Whether the settings call for an interstitial there, at a level number from 1.
bool IsInterstitialDue(const AdsCustom& settings, InterstitialPlacement placement, int gameLevel);

/// Holds the ad pacing, and asks for the interstitials that it allows.
class AdManager final : public Component {
public:
    /// The completion runs only when an ad was asked for.
    void ShowInterstitialAd(InterstitialPlacement placement, Callback<bool> action = {});
    bool IsBannerAdActive() const { return remoteAdsData.showBanner; }
    int GameLevel() const;

    AdsCustom remoteAdsData;

private:
    void OnStart() override;
    void OnAdsDataLoad(const AdsCustom& settings) { remoteAdsData = settings; }
};

}  // namespace duskline
