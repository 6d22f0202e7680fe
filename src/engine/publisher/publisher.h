#pragma once

#include <optional>
#include <string>

#include "engine/content/fields.h"
#include "engine/core/runtime.h"
#include "engine/publisher/publisher_report.h"

namespace duskline {

/// How rewarded ads go when nobody touches them.
enum class AdOutcome { Reward, Skip, None };

/// Stands in for a publisher's SDK, and opens no connection; see docs/publisher.md.
class Publisher final : public Service {
public:
    Event<PublisherReport> OnReportEvent;

    Publisher();

    /// There is nothing to wait for, so each calls back at once.
    void WhenInitialised(const Callback<>& ready) const { ready(); }
    /// Also calls again whenever an ad has closed, with whether there is another.
    void WatchRewardedAds(const Callback<bool>& loaded);

    void TrackEvent(const std::string& name, const EventParameters& parameters);
    void GameStarted(const std::string& level, const EventParameters& properties);
    void GameFinished(bool isComplete, float score, const std::string& level, const EventParameters& properties);
    void GameInteractable();
    void RewardedButtonShown(const std::string& placement);

    bool IsRewardedAdAvailable() const;
    /// Suspends the game behind a card, and completes exactly once: with true unless the card was closed early.
    void ShowRewardedAd(const std::string& placement, const Callback<bool>& onClose);
    /// Is recorded, and completes at once.
    void ShowInterstitial(const std::string& placement, const Callback<bool>& onClose);
    void ShowBanner();
    void HideBanner();
    void ShowPrivacyScreen();

    void SetAdOutcome(AdOutcome outcome) { adOutcome = outcome; }

    /// The record under that name in the remote settings; nothing when there is none, or it is malformed.
    template <class T>
    std::optional<T> RemoteRecord(std::string_view name) const {
        const Node* node = remoteSettings.Find(name);
        if (!node) return std::nullopt;
        T record;
        ReadContext context{.field = name};
        Codec<T>::Read(*node, record, context);
        WarnOfIgnored(context.faults);
        return context.faults.empty() ? std::optional(record) : std::nullopt;
    }

    void Step(Phase phase) override;

private:
    /// The rewarded ad that is showing.
    struct Showing {
        Ref<class AdCard> card;
        Callback<bool> onClose;
        DateTime lastTick;
        float seconds = 0;
    };

    static void WarnOfIgnored(const std::vector<std::string>& faults);
    void ReadRemoteSettings(const std::filesystem::path& file);
    void Report(const PublisherReport& report);
    void CloseRewardedAd(bool earned);

    Node remoteSettings = Node::Map();
    AdOutcome adOutcome = AdOutcome::Reward;
    std::optional<Showing> showing;
    Event<bool> onRewardedLoaded;
    Ref<SceneObject> banner;
    Ref<SceneObject> privacyScreen;
};

}  // namespace duskline
