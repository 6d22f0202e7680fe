#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/spline.h"
#include "engine/content/node.h"

namespace duskline {

/// A call of an action on the animator's object, at a phase of a clip.
struct ClipEvent {
    float phase = 0;
    std::string action;
    Node argument;
    SourceLine source;
};

struct Track {
    int channel;
    Spline spline;
    /// Whether it adds to the channel's value instead of setting it.
    bool additive;
};

/// A movement, ready to play. It leaves alone every channel that it has no track for.
struct Clip {
    /// Seconds.
    float length = 1;
    bool loop = false;
    /// The metres that one pass covers; a clip without it has no say in root motion.
    std::optional<Vec3> travel;
    std::vector<Track> tracks;
    /// In order of phase.
    std::vector<ClipEvent> events;
};

}  // namespace duskline
