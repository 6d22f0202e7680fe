/*
 * Ties a graph's channels to scene objects and writes channel values to them. The constructor
 * finds each object and records its rest pose; Pose later applies values relative to that.
 * `bindings` and `restValues` run parallel to the graph's channels, so one index serves for all of
 * them, as well as for masks. Limbs refer to their channels by the same index and are solved after
 * the plain bindings.
 */
#include "engine/animation/puppet.h"

#include "engine/rig/two_bone.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace duskline {
namespace {

using Property = Channel::Property;

Ref<Transform> FindObject(const std::string& name, const Component& animator) {
    if (name.empty() || name == "self") return animator.GetTransform();
    const Ref<Transform> found = animator.GetTransform()->Find(name);
    if (!found) animator.ReportFault("the animation needs an object named " + name);
    return found;
}

// The channel must be in the list, as nothing else ends the search.
int IndexOf(const Channels& channels, const Channel& wanted) {
    int index = 0;
    while (channels[index] != wanted) ++index;
    return index;
}

}  // namespace

Puppet::Puppet(const AnimationGraph& graph, const Component& animator) {
    const Channels& channels = graph.library.channels;
    for (int i = 0; i < channels.Count(); ++i) {
        const Channel& channel = channels[i];
        Bind(channel, animator);
        const bool needsLimb = channel.property == Property::at || channel.property == Property::bend;
        if (needsLimb && !graph.limbs.contains(channel.object)) animator.ReportFault(channel.object + " is not a limb");
    }
    // Limbs come last because they look up their end in the bindings and replace rest values that
    // Bind has set.
    for (const auto& [end, shape] : graph.limbs) BindLimb(graph, end, animator);
}

void Puppet::Bind(const Channel& channel, const Component& animator) {
    // Added even when the object is missing, so that later bindings keep their channel's index.
    Binding& binding = bindings.emplace_back(Binding{channel.property, FindObject(channel.object, animator)});
    // Scale multiplies the rest scale, so 1 leaves it unchanged; moves and rotations are offsets,
    // for which that is 0.
    restValues.emplace_back(channel.property == Property::scale || channel.property == Property::alpha ? 1.0f : 0.0f);
    if (!binding.transform) return;
    binding.rect = binding.transform.As<UiRect>();
    binding.restPosition =
        binding.rect ? Vec3(binding.rect->AnchoredPosition(), 0) : binding.transform->LocalPosition();
    binding.restRotation = binding.transform->LocalRotation();
    binding.restScale = binding.transform->LocalScale();
    if (channel.property != Property::alpha) return;
    binding.group = binding.transform->Get<UiGroup>();
    if (!binding.group) return animator.ReportFault(channel.object + " needs a UiGroup for its alpha");
    // Alpha is set outright rather than relative to rest, so its rest value is what the group has
    // now.
    restValues.back() = Vec3(binding.group->Alpha());
}

void Puppet::BindLimb(const AnimationGraph& graph, const std::string& end, const Component& animator) {
    const Channels& channels = graph.library.channels;
    const AnimationGraph::Limb& shape = graph.limbs.at(end);
    const int goal = IndexOf(channels, {end, Property::at});
    const int bend = IndexOf(channels, {end, Property::bend});
    const Limb limb{bindings[goal].transform, FindObject(shape.space, animator), &shape, goal, bend,
                    IndexOf(channels, {end})};
    // FindObject has already reported whichever is missing.
    if (!limb.end || !limb.space) return;
    if (!TwoBone::Fits(limb.end)) return animator.ReportFault(end + " needs two bones above it");
    // The goal at rest is where the end stands now, measured in the limb's space, so an unanimated
    // limb reaches for its own place.
    restValues[goal] = limb.space->ToLocal(limb.end->Position());
    restValues[bend] = shape.bend;
    limbs.push_back(limb);
}

std::vector<bool> Puppet::MaskOf(const std::vector<std::string>& objects, const Component& animator) const {
    // With no names every channel is in. Otherwise each starts out and is let in by an object
    // above it, so a channel without an object stays out.
    std::vector<bool> mask(bindings.size(), objects.empty());
    for (const std::string& name : objects) {
        const Ref<Transform> top = FindObject(name, animator);
        for (size_t i = 0; top && i < bindings.size(); ++i) {
            if (bindings[i].transform && bindings[i].transform->IsWithin(top)) mask[i] = true;
        }
    }
    return mask;
}

void Puppet::Pose(const std::vector<Vec3>& values) const {
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].transform) bindings[i].Set(values[i]);
    }
    // Reaching starts from the bones as the bindings have just posed them. Done earlier, it would
    // be undone when their local rotations are set.
    for (const Limb& limb : limbs) {
        const Quat frame = limb.space->Rotation();
        TwoBone(limb.end, limb.shape->bend)
            .Reach(limb.space->ToWorld(values[limb.goalChannel]), frame * values[limb.bendChannel]);
        // Set after the reach, and in the limb's space, so that a level end such as a foot keeps
        // its angle however the bones above it turn.
        if (limb.shape->level) limb.end->SetRotation(frame * FromEuler(values[limb.rotationChannel]));
    }
}

void Puppet::Binding::Set(Vec3 value) const {
    switch (property) {
        // The offset comes second, so it turns about the object's axes as they lie at rest.
        case Property::rotation: return transform->SetLocalRotation(restRotation * FromEuler(value));
        case Property::scale: return transform->SetLocalScale(restScale * value);
        case Property::move:
            if (rect) return rect->SetAnchoredPosition(Vec2(restPosition + value));
            return transform->SetLocalPosition(restPosition + value);
        case Property::alpha:
            if (group) group->SetAlpha(value.x);
            return;
        case Property::at:
        // These two have no effect on the object itself; Pose reads them when it solves the limbs.
        case Property::bend: return;
    }
}

}  // namespace duskline
