/*
 * Fetches three remote records once analytics and then the publisher are ready, and raises one
 * event for each. A usable remote record replaces the component's own first, so listeners get
 * whichever of the two is in force.
 */
#include "toolkit/bridge/remote_system_manager.h"

#include "engine/publisher/publisher.h"
#include "toolkit/bridge/analytics_manager.h"

namespace duskline {
namespace {

template <class Record>
void Announce(std::string_view name, Record& held, const Event<Record>& event) {
    // An absent record and an unusable one end alike: held stays as it is, but the event is still
    // raised. A remote Difficulty with maxDifficultyValue 0, for example, makes listeners receive
    // the component's own.
    const std::optional<Record> remote = Use<Publisher>().RemoteRecord<Record>(name);
    if (remote && remote->IsUsable()) {
        Log::Info(Format("Remote {}: {}", name, ToYaml(Codec<Record>::Write(*remote))));
        held = *remote;
    }
    event.Raise(held);
}

}  // namespace

REGISTER_COMPONENT(RemoteSystemManager);

void RemoteSystemManager::Describe(Fields& fields) {
    fields.Optional("difficulty", difficulty);
    fields.Optional("chestTime", chestTime);
    fields.Optional("adsCustom", adsCustom);
}

void RemoteSystemManager::OnStart() {
    AnalyticsManager::Instance->OnBrambleInit.Subscribe(this, [this] {
        Use<Publisher>().WhenInitialised({this, &RemoteSystemManager::GetTQValuesAfterSQInit});
    });
}

void RemoteSystemManager::GetTQValuesAfterSQInit() {
    Announce("Difficulty", difficulty, StudioHelper::OnDifficultyDataLoad);
    Announce("AdsCustom", adsCustom, StudioHelper::OnAdsDataLoad);
    Announce("ChestTime", chestTime, StudioHelper::OnChestTimeDataLoad);
}

}  // namespace duskline
