#include "check-content/content_rule.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/ads_system.h"
#include "toolkit/bridge/analytics_manager.h"
#include "toolkit/bridge/remote_system_manager.h"

namespace duskline {
namespace {

const ContentRule audioEntries = ForEach<AudioManager>([](AudioManager& audio) {
    std::set<std::string> seen;
    for (const AudioData& entry : audio.GetAudioDataList()) {
        if (!seen.insert(entry.id()).second) audio.ReportFault(Format("{} has two entries", entry.id()));
        if (entry.id() == AudioID::BGMusic && (entry.SourceCount != 1 || !entry.ForcePlay)) {
            audio.ReportFault("BGMusic needs one source with ForcePlay, or the music doubles up");
        }
    }
});

}  // namespace
}  // namespace duskline
