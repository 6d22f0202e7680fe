/*
 * Records analytics events and stands in for an ad service with cards of its own. Each report is
 * appended to a file in the data folder, when there is one, and raised as an event. A rewarded ad
 * suspends the runtime while Step fills the card; CloseRewardedAd then resumes the game and tells
 * the caller whether the reward was earned. While showing holds a value, no second ad can start.
 */
#include "engine/publisher/publisher.h"

#include <fstream>
#include <sstream>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/publisher/ad_card.h"
#include "engine/scene/template.h"

namespace duskline {
namespace {

using Kind = PublisherReport::Kind;

constexpr char remoteSettingsFile[] = "remote_settings.yaml";
constexpr char analyticsFile[] = "analytics.jsonl";
constexpr std::uintmax_t analyticsSizeCap = 512 * 1024;
constexpr float adSeconds = 2;
/// The most that one frame counts for, however far the clock has jumped.
constexpr float longestTickSeconds = 0.25f;

Ref<SceneObject> Open(const std::string& name) {
    const Ref<SceneObject> screen = Instantiate(Asset<Template>::Find("publisher/" + name));
    screen->KeepAcrossScenes();
    return screen;
}

}  // namespace

Publisher::Publisher() {
    const std::filesystem::path& folder = Runtime::Current().Settings().dataFolder;
    if (!folder.empty()) ReadRemoteSettings(folder / remoteSettingsFile);
}

void Publisher::ReadRemoteSettings(const std::filesystem::path& file) {
    std::ostringstream text;
    // A missing or empty file inserts nothing, which sets the stream's failure bit, so both end
    // here without a warning.
    if (!(text << std::ifstream(file).rdbuf())) return;
    std::string fault = Format("{}:1: expected records by name", remoteSettingsFile);
    const std::optional<Node> parsed = ParseYaml(text.str(), remoteSettingsFile, fault);
    if (parsed && parsed->IsMap()) {
        remoteSettings = *parsed;
    } else if (!parsed || !parsed->IsNull()) {
        // A null document, such as one with only comments, gets no warning.
        WarnOfIgnored({fault});
    }
}

void Publisher::WarnOfIgnored(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) Log::Warning(fault + "; the built-in settings are used");
}

void Publisher::WatchRewardedAds(const Callback<bool>& loaded) {
    onRewardedLoaded.Subscribe(this, loaded);
    // The present state is told at once; later ones follow when an ad closes.
    loaded(IsRewardedAdAvailable());
}

void Publisher::TrackEvent(const std::string& name, const EventParameters& parameters) {
    Report({Kind::custom, name, parameters});
}

void Publisher::GameStarted(const std::string& level, const EventParameters& properties) {
    Report({Kind::level_start, level, properties});
}

void Publisher::GameFinished(bool isComplete, float score, const std::string& level,
                             const EventParameters& properties) {
    Report({Kind::level_finish, level, properties, isComplete, score});
}

void Publisher::GameInteractable() {
    Report({Kind::interactable});
}

void Publisher::RewardedButtonShown(const std::string& placement) {
    Report({Kind::rewarded_button, placement});
}

void Publisher::Report(const PublisherReport& report) {
    const std::filesystem::path& folder = Runtime::Current().Settings().dataFolder;
    if (!folder.empty()) AppendReport(folder / analyticsFile, report, analyticsSizeCap);
    OnReportEvent.Raise(report);
}

bool Publisher::IsRewardedAdAvailable() const {
    return adOutcome != AdOutcome::None && Device::IsReachable() && !showing;
}

void Publisher::ShowRewardedAd(const std::string& placement, const Callback<bool>& onClose) {
    // A refused ad is not reported, and the caller hears false before this returns.
    if (!IsRewardedAdAvailable()) return onClose(false);
    Report({Kind::rewarded, placement});
    showing = Showing{Open("ad_card")->Get<AdCard>(), onClose, DeviceClock::Now()};
    showing->card->ShowProgress(0, adSeconds);
    Runtime::Current().Suspend();
}

// The game's own time stands still behind the card, so the ad runs on the device's clock.
void Publisher::Step(Phase phase) {
    if (phase != Phase::Input || !showing) return;
    const DateTime now = DeviceClock::Now();
    const std::chrono::duration<float> tick = now - std::exchange(showing->lastTick, now);
    // A clock set back counts as 0 and a 10 second gap as 0.25, so the 2 second ad takes at least
    // 8 steps.
    showing->seconds += std::clamp(tick.count(), 0.0f, longestTickSeconds);
    showing->card->ShowProgress(showing->seconds, adSeconds);
    const bool skipped = adOutcome == AdOutcome::Skip && showing->seconds >= adSeconds / 2;
    // Skip ends the ad at 1 second. A dismissal is looked at before the full time, so one in the
    // last step earns nothing.
    if (skipped || showing->card->WasDismissed()) {
        CloseRewardedAd(false);
    } else if (showing->seconds >= adSeconds) {
        CloseRewardedAd(true);
    }
}

void Publisher::CloseRewardedAd(bool earned) {
    // Must hold a value here. It is emptied first so that onClose may start another ad, and the
    // copy keeps the callback alive while it runs.
    const Showing closed = *std::exchange(showing, std::nullopt);
    closed.card->SetActive(false);
    closed.card->DestroyObject();
    // Comes before the callback, as a new ad started there suspends the runtime again and a later
    // Resume would undo that.
    Runtime::Current().Resume();
    closed.onClose(earned);
    // False when onClose has just started another ad.
    onRewardedLoaded.Raise(IsRewardedAdAvailable());
}

void Publisher::ShowInterstitial(const std::string& placement, const Callback<bool>& onClose) {
    Report({Kind::interstitial, placement});
    // No ad is shown; the caller is told true at once.
    onClose(true);
}

void Publisher::ShowBanner() {
    Report({Kind::banner});
    // Opened once, then only hidden and shown; Open makes it outlast a change of scene.
    if (!banner) banner = Open("banner");
    banner->SetActive(true);
}

void Publisher::HideBanner() {
    if (banner) banner->SetActive(false);
}

void Publisher::ShowPrivacyScreen() {
    if (!privacyScreen) privacyScreen = Open("privacy_screen");
    privacyScreen->SetActive(true);
}

}  // namespace duskline
