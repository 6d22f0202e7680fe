/*
 * Plays an animation graph on an object, one step a frame. OnLoaded builds the Playback, the
 * setters write parameters into its frame, and Advance passes that frame through the layers, poses
 * the puppet with the resulting values and then calls the clips' events. An enabled animator sits
 * in the Animators queue, which calls Advance. Without a graph there is no Playback: Advance does
 * nothing, while the calls for parameters, layers and states throw.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "engine/animation/layer_player.h"
#include "engine/animation/puppet.h"
#include "engine/core/game_time.h"
#include "engine/rig/posing_queue.h"

namespace duskline {

REGISTER_COMPONENT(Animator);

using ParameterKind = AnimationGraph::Parameter::Kind;

// Holds a reference to the graph, so it must not outlive the animator's `graph` field. That field
// is declared before `playback` and is therefore destroyed after it.
struct Animator::Playback {
    const AnimationGraph& graph;
    Puppet puppet;
    std::vector<LayerPlayer> layers;
    AnimationFrame frame;
    std::vector<Vec3> values;
    // By action name. The receiver's lifetime is kept beside the function so that Call can tell
    // whether the component still exists.
    std::map<std::string, std::pair<Lifetime, Fields::NamedAction>> actions;

    float& Parameter(std::string_view name, ParameterKind kind) {
        const auto index = graph.FindParameter(name);
        // All kinds share one array of floats, so the kind is compared here; SetBool on a trigger
        // throws.
        if (index && graph.parameters[*index].kind == kind) return frame.parameters[*index];
        throw std::invalid_argument("no animation parameter " + std::string(name) + " of that kind");
    }

    LayerPlayer& LayerAt(int index) {
        if (index >= 0 && index < std::ssize(layers)) return layers[index];
        throw std::invalid_argument("no animation layer " + std::to_string(index));
    }
};

namespace {

struct Animators final : PosingQueue<Animator, Phase::Animation> {
    void Pose(Animator& animator) override {
        animator.Advance(animator.UsesRealTime() ? Time::RealDelta() : Time::Delta());
    }
};

}  // namespace

// Defined here because the unique_ptr can delete a Playback only where that type is complete.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Required("graph", graph);
    fields.Optional("realTime", realTime);
    fields.Optional("rootMotion", rootMotion);
}

void Animator::OnLoaded() {
    if (!graph) return;
    playback.reset(new Playback{*graph, Puppet(*graph, *this)});
    // Filled in the graph's order, so that a parameter's index fits both lists.
    for (const auto& parameter : graph->parameters) playback->frame.parameters.push_back(parameter.initial);
    for (int i = 0; i < std::ssize(graph->layers); ++i) {
        playback->layers.emplace_back(*graph, i, playback->puppet.MaskOf(graph->layers[i].mask, *this));
    }
    BindEvents();
}

void Animator::BindEvents() {
    // Looks each action up once, at load. The first component that has it becomes the receiver,
    // and later events with the same action reuse the entry. The entry is made even when nothing
    // is found, which Call relies on.
    const auto bind = [this, receivers = GetAll<Component>()](const ClipEvent& event) {
        auto& [receiver, action] = playback->actions[event.action];
        for (const Ref<Component>& component : receivers) {
            if (action) return;
            receiver = component.Get();
            action = component->FindAction(event.action);
        }
        if (!action) event.source.ReportFault("no component of " + ObjectPath() + " has the action " + event.action);
    };
    for (const auto& layer : graph->layers) {
        for (const auto& state : layer.states) {
            // std::cref saves copying the lambda, with its list of receivers, for every clip.
            for (const auto& point : state.clips) std::ranges::for_each(point.clip->events, std::cref(bind));
        }
    }
}

void Animator::OnEnable() {
    // Movement made while the animator was disabled must not count as speed in its first frame
    // back.
    lastPosition = GetTransform()->Position();
    Use<Animators>().Add(this);
}

void Animator::OnDisable() {
    Use<Animators>().Remove(this);
}

Animator::Playback& Animator::Playing() const {
    if (!playback) throw std::logic_error("the animator has no graph");
    return *playback;
}

float Animator::GetFloat(std::string_view name) const {
    return Playing().Parameter(name, ParameterKind::Float);
}
void Animator::SetFloat(std::string_view name, float value) {
    Playing().Parameter(name, ParameterKind::Float) = value;
}
void Animator::SetInt(std::string_view name, int value) {
    Playing().Parameter(name, ParameterKind::Int) = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    Playing().Parameter(name, ParameterKind::Bool) = value ? 1 : 0;
}
void Animator::SetTrigger(std::string_view name) {
    Playing().Parameter(name, ParameterKind::Trigger) = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    Playing().Parameter(name, ParameterKind::Trigger) = 0;
}

float Animator::LayerWeight(int layer) const {
    return Playing().LayerAt(layer).weight;
}
void Animator::SetLayerWeight(int layer, float weight) {
    Playing().LayerAt(layer).weight = Clamp01(weight);
}
const std::string& Animator::StateName(int layer) const {
    return Playing().LayerAt(layer).CurrentState().name;
}

void Animator::Play(std::string_view state, int layer) {
    LayerPlayer& player = Playing().LayerAt(layer);
    const auto index = player.Definition().FindState(state);
    if (!index) throw std::invalid_argument("no animation state " + std::string(state));
    // The 0 is the length of the fade.
    player.Enter(*this, *index, 0, playback->frame);
}

void Animator::Advance(float seconds) {
    if (!playback) return;
    AnimationFrame& frame = playback->frame;
    frame.seconds = seconds;
    frame.groundSpeed = MeasureGroundSpeed(seconds);
    frame.travel = {};
    // Each frame starts from the rest pose, so a channel that nothing sets any more goes back to
    // rest. The layers then work on these values in order.
    playback->values = playback->puppet.RestValues();
    for (LayerPlayer& layer : playback->layers) {
        layer.Advance(*this, frame);
        layer.Pose(playback->values);
    }
    // Triggers are cleared only after the last layer, so that several layers can take the same one
    // in a frame.
    for (const int trigger : std::exchange(frame.usedTriggers, {})) frame.parameters[trigger] = 0;

    // Raised before the puppet is posed, so that a handler which moves the object does so first.
    if (rootMotion) OnRootMotion.Raise(GetTransform()->ToWorld(frame.travel));
    playback->puppet.Pose(playback->values);
    // Events come last, when the pose is set. The list is emptied before the first call, so an
    // action that calls Play does not disturb the loop.
    for (const ClipEvent* event : std::exchange(frame.events, {})) Call(*event);
}

float Animator::MeasureGroundSpeed(float seconds) {
    const Vec3 position = GetTransform()->Position();
    const float distance = Length(Flat(position - std::exchange(lastPosition, position)));
    const float divisor = seconds * GetTransform()->WorldScale().z;
    return divisor > 0 ? distance / divisor : 0;
}

void Animator::Call(const ClipEvent& event) {
    const auto& bound = playback->actions.at(event.action);
    // The receiver may have been destroyed since loading, and an action that was not found is
    // empty; both are passed over.
    if (bound.first.IsAlive() && bound.second) Guarded(bound.first, [&] { bound.second(event.argument); });
}

}  // namespace duskline
