/*
 * Connects the bridge's ad events to the publisher. Ad requests are refused until AnalyticsManager
 * announces that the publisher is ready; from then on they are routed by type, and the publisher's
 * reports keep the reward flag current.
 */
#include "toolkit/bridge/ads_system.h"

#include "engine/publisher/publisher.h"
#include "toolkit/bridge/analytics_manager.h"

namespace duskline {

REGISTER_COMPONENT(AdsSystem);

void AdsSystem::Describe(Fields& fields) {
    fields.Optional("isBannerEnable", isBannerEnable);
}

// AnalyticsManager sets its Instance in OnCreate, so that component must exist before this runs.
void AdsSystem::OnStart() {
    AnalyticsManager::Instance->OnBrambleInit.Subscribe(this, &AdsSystem::Initialise);
    StudioHelper::OnRequestAd.Subscribe(this, &AdsSystem::ServeRequest);
    StudioHelper::OnControlBanner.Subscribe(this, &AdsSystem::ControlBanner);
    StudioHelper::OnRewardedVideoButtonShown.Subscribe(
        this, [](const std::string& placement) { Use<Publisher>().RewardedButtonShown(placement); });
}

void AdsSystem::Initialise() {
    isInit = true;
    Use<Publisher>().WatchRewardedAds({this, [this](bool loaded) { isRewardLoaded = loaded; }});
}

void AdsSystem::ServeRequest(AdType adType, const std::string& placement, const Callback<bool>& onComplete) {
    // The refusal goes through the callback, so a caller that waits for an answer gets one.
    if (!isInit) return onComplete(false);
    switch (adType) {
        case AdType::REWARDED: return ServeRewardedAd(placement, onComplete);
        case AdType::INTERSTITIAL: return Use<Publisher>().ShowInterstitial(placement, onComplete);
        case AdType::BANNER: return Use<Publisher>().ShowBanner();
        case AdType::NONE: return;
    }
}

void AdsSystem::ServeRewardedAd(const std::string& placement, const Callback<bool>& onComplete) {
    // The flag drops before the callback runs, so a handler that reads IsRewardLoaded sees false
    // until the publisher reports again. Both the unavailable and the shown case end here.
    const auto finish = [this, onComplete](bool earned) {
        isRewardLoaded = false;
        onComplete(earned);
    };
    if (!Use<Publisher>().IsRewardedAdAvailable()) return finish(false);
    Use<Publisher>().ShowRewardedAd(placement, {this, finish});
}

void AdsSystem::ShowBanner() {
    if (isBannerEnable) StudioHelper::ShowAds(AdType::BANNER);
}

// Showing goes back through the bridge as an ordinary ad request, while hiding calls the publisher
// directly.
void AdsSystem::ControlBanner(bool show) {
    if (show) return ShowBanner();
    if (isBannerEnable) Use<Publisher>().HideBanner();
}

}  // namespace duskline
