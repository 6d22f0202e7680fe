/*
 * Checks the audio table for repeated entries and for music that could overlap, and the common
 * scene for the order of its components. That order is read from the walk over the scene's
 * objects, inactive ones included.
 */
#include "check-content/content_rule.h"
#include "engine/core/type_name.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

const ContentRule audioEntries = ForEach<AudioManager>([](AudioManager& audio) {
    std::set<std::string> seen;
    for (const AudioData& entry : audio.GetAudioDataList()) {
        // The set is new for each AudioManager, so two managers may share an id.
        if (!seen.insert(entry.id()).second) audio.ReportFault(Format("{} has two entries", entry.id()));
        if (entry.id() == AudioID::BGMusic && (entry.SourceCount != 1 || !entry.ForcePlay)) {
            audio.ReportFault("BGMusic needs one source with ForcePlay, or the music doubles up");
        }
    }
});

/// What has to be listening by the time the publisher's notice arrives.
constexpr const char* earlyStarters[] = {"AudioManager", "WeaponDataManager", "AdManager",          "DifficultyManager",
                                         "ChestSystem",  "AdsSystem",         "RemoteSystemManager"};

const ContentRule startOrder = ForScene("CommonScene", [](Ref<SceneObject> root) {
    std::set<std::string> started;
    for (const Ref<Component>& component : root->GetAllInChildren<Component>(Search::IncludeInactive)) {
        const std::string name = TypeName(typeid(*component));
        // Tested before the name is added, so the GameManager itself passes. The first component
        // after it is reported and ends the check.
        if (started.contains("GameManager")) return component->ReportFault("nothing may start after the GameManager");
        started.insert(name);
        // The early starters are looked for just here, among the names met so far.
        if (name != "AnalyticsManager") continue;
        for (const char* early : earlyStarters) {
            if (!started.contains(early)) component->ReportFault(Format("{} must start before this", early));
        }
    }
});

}  // namespace
}  // namespace duskline
