/*
 * Holds the channels and clips read from animation content, with the named poses and clip nodes
 * kept from one read to the next.
 */
#pragma once

#include <map>
#include <string>

#include "engine/animation/channels.h"
#include "engine/animation/clip.h"
#include "engine/content/codec.h"

namespace duskline {

struct Gait;

/// Reads the `poses` and `clips` of animation files. Each may build on those read before it.
class ClipLibrary {
public:
    void ReadPoses(const Node& map, ReadContext& context);
    void ReadClips(const Node& map, ReadContext& context);

    // A channel's index here is also its index in a layer player's mask and sums and in a puppet's
    // bindings, so the order must not change once either has been built.
    Channels channels;
    std::map<std::string, Clip> clips;

private:
    using Pose = std::map<int, Vec3>;
    using KeysByChannel = std::map<int, Spline::Keys>;

    Pose ReadPose(const Node& node, ReadContext& context);
    Pose NamedPose(const Node& name, ReadContext& context);
    Pose Mirrored(const Pose& pose);
    KeysByChannel ReadKeys(const Node& map, bool symmetric, ReadContext& context);
    Node WithInherited(const Node& clip, ReadContext& context) const;
    Clip ReadClip(const Node& node, ReadContext& context);
    void AddSteps(const Gait& gait, Clip& clip);

    std::map<std::string, Pose> poses;
    std::map<std::string, Node> clipSources;
};

}  // namespace duskline
