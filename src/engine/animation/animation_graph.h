#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip_library.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/fields.h"

namespace duskline {

/// A file of content/animations: parameters, and layers of states that play clips. Parameters, states and channels
/// are referred to by index.
struct AnimationGraph {
    static constexpr std::string_view folder = "animations";

    struct Parameter {
        enum class Kind { Float, Int, Bool, Trigger };

        std::string name;
        Kind kind;
        float initial = 0;
    };

    /// An arm or a leg that is posed by where it ends.
    struct Limb {
        /// The side that its joint sticks out to, in the bones' own space.
        Vec3 bend;
        /// The object that its goals are measured from; empty is the animator's.
        std::string space;
        /// Whether the end's rotation is given in that space too, as a foot's is.
        bool level = false;

        void Describe(Fields& fields);
    };

    struct BlendPoint {
        const Clip* clip;
        Vec2 position;
    };

    struct State {
        std::string name;
        /// None for a state that shows the layers below.
        std::vector<BlendPoint> clips;
        /// The one or two parameters that choose among them.
        std::vector<int> blend;
        float speed = 1;
        std::optional<int> speedBy, startAt, mirrorBy;
        /// Whether it plays at the rate at which its travel equals the object's real movement.
        bool matchGround = false;
        StateBehaviour::Factory behaviour = nullptr;
    };

    struct Condition {
        enum class Test { Above, Below, Equal, Unequal };

        int parameter;
        Test test;
        float value;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<int> from;
        int to = 0;
        std::vector<Condition> conditions;
        /// The phase that the state must have reached.
        std::optional<float> after;
        /// Seconds.
        float fade = 0.2f;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        /// The objects that it may pose, with their descendants; empty for all.
        std::vector<std::string> mask;
        /// It starts in the first.
        std::vector<State> states;
        std::vector<Transition> transitions;

        std::optional<int> FindState(std::string_view stateName) const;
    };

    static std::shared_ptr<AnimationGraph> Load(const std::string& name);
    std::optional<int> FindParameter(std::string_view name) const;

    ClipLibrary library;
    /// For each channel, the one that a mirrored state plays it on.
    std::vector<int> twins;
    /// By the name of the hand or foot.
    std::map<std::string, Limb> limbs;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace duskline
