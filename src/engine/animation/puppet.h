#pragma once

#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/scene/transform.h"

namespace duskline {

class UiGroup;
class UiRect;

/// The objects that a graph's channels stand for, below one animator.
class Puppet {
public:
    /// Takes the objects as they stand for their rest pose, and reports those that are missing on the animator.
    Puppet(const AnimationGraph& graph, const Component& animator);

    /// The value of each channel that leaves its object at rest.
    const std::vector<Vec3>& RestValues() const { return restValues; }
    /// For each channel, whether it lies on or below one of those objects; all do when none is named.
    std::vector<bool> MaskOf(const std::vector<std::string>& objects, const Component& animator) const;
    void Pose(const std::vector<Vec3>& values) const;

private:
    struct Binding {
        Channel::Property property;
        Ref<Transform> transform;
        Ref<UiRect> rect;
        Ref<UiGroup> group;
        Vec3 restPosition;
        Vec3 restScale;
        Quat restRotation;

        void Set(Vec3 value) const;
    };
    struct Limb {
        Ref<Transform> end;
        Ref<Transform> space;
        const AnimationGraph::Limb* shape;
        int goalChannel, bendChannel, rotationChannel;
    };

    void Bind(const Channel& channel, const Component& animator);
    void BindLimb(const AnimationGraph& graph, const std::string& end, const Component& animator);

    std::vector<Binding> bindings;
    std::vector<Limb> limbs;
    std::vector<Vec3> restValues;
};

}  // namespace duskline
