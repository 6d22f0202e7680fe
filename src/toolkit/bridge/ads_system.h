#pragma once

#include "engine/engine.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {

/// Serves the bridge's ad requests through the publisher; until that has initialised it refuses them.
class AdsSystem final : public Component {
public:
    /// As the publisher last reported it.
    bool IsRewardLoaded() const { return isRewardLoaded; }

    void ShowBanner();
    void ShowReward() { StudioHelper::ShowAds(AdType::REWARDED); }
    void ShowInterstitial() { StudioHelper::ShowAds(AdType::INTERSTITIAL); }

    /// When false, the banner is neither shown nor hidden.
    bool isBannerEnable = false;

private:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void Initialise();
    void ServeRequest(AdType adType, const std::string& placement, const Callback<bool>& onComplete);
    void ServeRewardedAd(const std::string& placement, const Callback<bool>& onComplete);
    void ControlBanner(bool show);

    bool isInit = false;
    bool isRewardLoaded = false;
};

}  // namespace duskline
