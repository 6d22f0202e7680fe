/*
 * Waits for the publisher to initialise, announces it through OnBrambleInit, and then forwards the
 * bridge's events. Progress becomes calls for a started or finished game, and named events pass on
 * with their parameters unchanged.
 */
#include "toolkit/bridge/analytics_manager.h"

#include "engine/publisher/publisher.h"

namespace duskline {
namespace {

void TrackEvent(const std::string& name, const EventParameters& parameters) {
    Use<Publisher>().TrackEvent(name, parameters);
}

// A start reports only the level and its properties; completion and score go out with the finish.
// Both cases return, so the throw is reached only by a value outside them, such as a new
// enumerator without a case.
void TrackProgression(LevelProgressionType type, const SDKLevelInfo& info) {
    Log::Info(Format("{}<-level->{}", EnumName(type), info.level));
    switch (type) {
        case LevelProgressionType::GameStart: return Use<Publisher>().GameStarted(info.level, info.eventProperties);
        case LevelProgressionType::GameFinished:
            return Use<Publisher>().GameFinished(info.isComplete, info.score, info.level, info.eventProperties);
    }
    throw std::out_of_range("levelProgressionType");
}

}  // namespace

REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::Describe(Fields& fields) {
    fields.Action("CustomEvent", this, &AnalyticsManager::CustomEvent);
}

void AnalyticsManager::OnStart() {
    Use<Publisher>().WhenInitialised({this, &AnalyticsManager::Subscribe});
}

// Raising first lets AdsSystem begin to watch rewarded ads before the handlers below are attached.
void AnalyticsManager::Subscribe() {
    OnBrambleInit.Raise();
    StudioHelper::OnProgressionEvent.Subscribe(this, &TrackProgression);
    StudioHelper::OnLogEvent.Subscribe(this, &TrackEvent);
    StudioHelper::OnLoadingTimeTrack.Subscribe(this, [] { Use<Publisher>().GameInteractable(); });
    // Shares its handler with OnLogEvent, so an event raised on both would be tracked twice.
    StudioHelper::OnAnalyticsLogEvent.Subscribe(this, &TrackEvent);
    StudioHelper::OnClickYourData.Subscribe(this, [] { Use<Publisher>().ShowPrivacyScreen(); });
}

void AnalyticsManager::CustomEvent() {
    StudioHelper::LogEvent("testEvent", "");
}

}  // namespace duskline
