/*
 * Lists the sounds in the mixer and checks which of them can be heard. The checks share one set of
 * names and so agree on what heard means, while the listing shows the mixer's entries as they are,
 * silent ones included.
 */
#include <set>

#include "engine/audio/mixer.h"
#include "engine/core/json.h"
#include "playtest/command.h"

namespace duskline {
namespace {

/// The names of the sounds that are heard now, whether or not the machine has a device to hear them on.
std::set<std::string> HeardNames() {
    // A set, so a sound that plays twice is named once. One at level zero is playing but not
    // heard.
    std::set<std::string> names;
    for (const Mixer::Heard& heard : Use<Mixer>().Playing()) {
        if (heard.level > 0) names.insert(heard.sound);
    }
    return names;
}

void Sounds(Playthrough&, const Arguments&) {
    std::vector<std::string> sounds;
    for (const Mixer::Heard& heard : Use<Mixer>().Playing()) {
        sounds.push_back(JsonObject({{"sound", JsonString(heard.sound)},
                                     {"level", Format("{:.3f}", heard.level)},
                                     {"held", heard.held ? "true" : "false"}}));
    }
    PrintLine(JsonObject({{"sounds", JsonList(sounds)}}));
}

void ExpectHeard(Playthrough&, const Arguments& arguments) {
    if (!HeardNames().contains(arguments.Text(0))) throw ScriptFailure("it is not heard");
}

void ExpectUnheard(Playthrough& game, const Arguments& arguments) {
    const std::string& sound = arguments.Text(0);
    const float start = game.Seconds();
    // It looks before it tests the time. With no seconds given it therefore looks exactly once,
    // without running a frame, and with a duration it also looks at the last moment.
    for (const float end = start + arguments.Seconds(1, 0);; game.Frame()) {
        if (HeardNames().contains(sound))
            throw ScriptFailure(Format("it is heard after {:.2f} s", game.Seconds() - start));
        if (game.Seconds() >= end) return;
    }
}

void ExpectOnlyHeard(Playthrough&, const Arguments& arguments) {
    std::string others;
    for (const std::string& name : HeardNames()) {
        // With no names given nothing is allowed, so any sound that is heard fails the check.
        const bool allowed = (arguments.Count() > 0 && arguments.Text(0) == name) ||
                             (arguments.Count() > 1 && arguments.Text(1) == name);
        if (!allowed) others += (others.empty() ? "" : ", ") + name;
    }
    if (!others.empty()) throw ScriptFailure("it hears " + others);
}

const Command commands[] = {
    {"sounds", Sounds},
    {"expect-heard SOUND", ExpectHeard},
    {"expect-only-heard [SOUND] [SOUND]", ExpectOnlyHeard},
    {"expect-unheard SOUND [S]", ExpectUnheard},
};

}  // namespace
}  // namespace duskline
