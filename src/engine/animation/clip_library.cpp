/*
 * Reads named poses and clips from content nodes into playable form. Poses have to be read before
 * the clips that name them, and a clip can inherit only from one read before it. Keys are first
 * gathered by channel and phase, then turned into one spline track per channel; offsets and steps
 * become additive tracks. The library's channel list grows along the way, as poses, mirroring and
 * steps bring in new channels.
 */
#include "engine/animation/clip_library.h"

#include "engine/animation/gait.h"
#include "engine/content/fields.h"

namespace duskline {
namespace {

/// A clip as it is written.
struct ClipRecipe {
    float length = 1;
    bool loop = false;
    bool linear = false;
    bool symmetric = false;
    std::optional<Vec3> travel;
    std::optional<Gait> steps;
    Node like, pose, keys, offsets, events;

    void Describe(Fields& fields) {
        // WithInherited has dealt with this by now; it is listed because the merged map still
        // holds it.
        fields.Optional("like", like);
        fields.Required("length", length);
        fields.Optional("loop", loop);
        fields.Optional("linear", linear);
        fields.Optional("symmetric", symmetric);
        fields.Optional("travel", travel);
        fields.Optional("steps", steps);
        fields.Optional("pose", pose);
        fields.Optional("keys", keys);
        fields.Optional("offsets", offsets);
        fields.Optional("events", events);
        fields.Expect(length > 0, "length", "must be above 0");
        fields.Expect(!steps || (loop && travel), "steps", "needs a looping clip with a travel");
    }
};

float PhaseOf(const Node& entry, ReadContext& context) {
    float phase = 0;
    // The phase is the entry's key, so it is wrapped in a node of its own for Codec to read. One
    // outside the range is a fault and is clamped: 1.2 becomes 1.
    Codec<float>::Read({.kind = Node::Kind::Scalar, .text = entry.key, .source = entry.source}, phase, context);
    if (phase < 0 || phase > 1) context.Fault(entry, "a phase lies between 0 and 1");
    return Clamp01(phase);
}

/// "OnFootstep" or "OnEnterDefaultState(2)".
ClipEvent ReadEvent(const Node& entry, ReadContext& context) {
    context.ExpectScalar(entry);
    const std::string& call = entry.text;
    const size_t open = call.find('(');
    ClipEvent event{PhaseOf(entry, context), call.substr(0, open), {}, entry.source};
    // Takes what lies between the brackets. "OnEnterDefaultState(2)" has 22 characters and its
    // bracket at 19, so 22 - 19 - 2 = 1 character is taken from 20 on.
    if (open != call.npos) event.argument = Node::Scalar(call.substr(open + 1, call.size() - open - 2));
    return event;
}

}  // namespace

void ClipLibrary::ReadPoses(const Node& map, ReadContext& context) {
    if (!context.ExpectMap(map)) return;
    for (const Node& entry : map.items) {
        Pose pose = ReadPose(entry, context);
        // Stored only after reading, so a pose that names itself builds on the earlier one of that
        // name, such as an included file's.
        poses[entry.key] = std::move(pose);
    }
}

void ClipLibrary::ReadClips(const Node& map, ReadContext& context) {
    if (!context.ExpectMap(map)) return;
    for (const Node& entry : map.items) {
        Node source = WithInherited(entry, context);
        clips[entry.key] = ReadClip(source, context);
        // Keeps the merged source, not the written one, so that a clip like this one also gets
        // what this one inherited.
        clipSources[entry.key] = std::move(source);
    }
}

// A plain word names a pose, a list lays its entries over each other, and a map sets channels.
// Wherever two give the same channel, the later wins, so a `pose` key belongs above the channels
// that are to change it.
ClipLibrary::Pose ClipLibrary::ReadPose(const Node& node, ReadContext& context) {
    if (node.IsScalar()) return NamedPose(node, context);
    Pose pose;
    for (const Node& item : node.items) {
        if (node.IsList() || item.key == "pose") {
            for (const auto& [channel, value] : ReadPose(item, context)) pose[channel] = value;
        } else if (const auto channel = Channel::Parse(item.key)) {
            Codec<Vec3>::Read(item, pose[channels.IndexOf(*channel)], context);
        } else {
            context.Fault(item, "unknown property in " + item.key);
        }
    }
    return pose;
}

ClipLibrary::Pose ClipLibrary::NamedPose(const Node& name, ReadContext& context) {
    constexpr std::string_view mirrorPrefix = "mirror ";
    const bool mirrored = name.text.starts_with(mirrorPrefix);
    const auto found = poses.find(name.text.substr(mirrored ? mirrorPrefix.size() : 0));
    if (found != poses.end()) return mirrored ? Mirrored(found->second) : found->second;
    context.Fault(name, "unknown pose " + name.text);
    return {};
}

ClipLibrary::Pose ClipLibrary::Mirrored(const Pose& pose) {
    Pose image;
    for (const auto& [channel, value] : pose) {
        // The other side may not have a number yet, in which case TwinOf adds it. A channel
        // without a side is its own twin, and only its value is mirrored.
        const int twin = channels.TwinOf(channel);
        image[twin] = channels[channel].Mirror(value);
    }
    return image;
}

ClipLibrary::KeysByChannel ClipLibrary::ReadKeys(const Node& map, bool symmetric, ReadContext& context) {
    KeysByChannel keys;
    if (!context.ExpectMap(map)) return keys;
    for (const Node& entry : map.items) {
        const float phase = PhaseOf(entry, context);
        const Pose pose = ReadPose(entry, context);
        for (const auto& [channel, value] : pose) keys[channel][phase] = value;
        if (!symmetric) continue;
        // The other side does the same half a cycle later: a key at 0.75 is mirrored to 1.25,
        // which wraps to 0.25. It replaces a key already read there for that channel.
        for (const auto& [channel, value] : Mirrored(pose)) keys[channel][Wrap(phase + 0.5f, 1)] = value;
    }
    return keys;
}

Node ClipLibrary::WithInherited(const Node& clip, ReadContext& context) const {
    const Node* like = clip.Find("like");
    if (!like) return clip;
    const auto model = clipSources.find(like->text);
    if (model == clipSources.end()) {
        context.Fault(*like, "unknown clip " + like->text);
        return clip;
    }
    Node whole = model->second;
    // Fields are replaced whole: a clip that writes its own `keys` gets none of its model's.
    for (const Node& field : clip.items) whole.Set(field.key, field);
    return whole;
}

Clip ClipLibrary::ReadClip(const Node& node, ReadContext& context) {
    ClipRecipe recipe;
    Codec<ClipRecipe>::Read(node, recipe, context);
    Clip clip{.length = recipe.length, .loop = recipe.loop, .travel = recipe.travel};

    KeysByChannel values = ReadKeys(recipe.keys, recipe.symmetric, context);
    // insert leaves existing entries alone, so the pose fills only the channels without keys, each
    // with a single key at phase 0.
    for (const auto& [channel, value] : ReadPose(recipe.pose, context)) values.insert({channel, {{0.0f, value}}});
    for (const auto& [channel, keys] : values)
        clip.tracks.push_back({channel, {keys, clip.loop, recipe.linear}, false});
    for (const auto& [channel, keys] : ReadKeys(recipe.offsets, recipe.symmetric, context)) {
        clip.tracks.push_back({channel, {keys, clip.loop, recipe.linear}, true});
    }
    // A failed check in Describe does not stop the reading, so the travel is tested again before
    // AddSteps uses it.
    if (recipe.steps && clip.travel) AddSteps(*recipe.steps, clip);

    for (const Node& entry : recipe.events.items) clip.events.push_back(ReadEvent(entry, context));
    // Stable, so that events at the same phase keep the order in which they are written.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::phase);
    return clip;
}

void ClipLibrary::AddSteps(const Gait& gait, Clip& clip) {
    for (const auto& [foot, landsAt] : gait.feet) {
        const Gait::Step step = gait.StepOf(landsAt, *clip.travel);
        clip.tracks.push_back({channels.IndexOf({foot, Channel::Property::at}), {step.position, true}, true});
        // A channel given by the foot's name alone is its rotation. Both tracks loop and add to
        // what the clip's other tracks set.
        clip.tracks.push_back({channels.IndexOf({foot}), {step.rotation, true}, true});
    }
}

}  // namespace duskline
