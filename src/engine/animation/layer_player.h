#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_graph.h"

namespace duskline {

/// What an animator hands its layers in a frame, and what they hand back.
struct AnimationFrame {
    float seconds = 0;
    /// Metres a second that the object moved, in its own scale.
    float groundSpeed = 0;
    std::vector<float> parameters;

    /// The triggers that transitions took. They stay set until every layer has seen them.
    std::vector<int> usedTriggers;
    std::vector<const ClipEvent*> events;
    /// Root motion, in the object's space.
    Vec3 travel;
};

/// One layer of one animator: its state machine, and the states that are still fading out.
class LayerPlayer {
public:
    LayerPlayer(const AnimationGraph& graph, int index, std::vector<bool> mask);

    /// Takes at most one transition, then moves the clips on.
    void Advance(Animator& animator, AnimationFrame& frame);
    /// Lays this layer over the channels' values.
    void Pose(std::vector<Vec3>& values);
    void Enter(Animator& animator, int state, float fadeSeconds, const AnimationFrame& frame);

    const AnimationGraph::Layer& Definition() const { return layer; }
    const AnimationGraph::State& CurrentState() const {
        return layer.states[playing.empty() ? 0 : playing.back().state];
    }

    float weight;

private:
    struct Playing {
        int state = 0;
        /// Passes since its start; it goes on rising after the end of a clip that does not loop.
        float phase = 0;
        float eventsFiredTo = 0;
        float share = 1;
        bool mirrored = false;
        /// False once a condition has cut it short.
        bool firesEvents = true;
        std::vector<float> clipWeights;
    };

    void TakeTransition(Animator& animator, AnimationFrame& frame);
    bool IsOpen(const AnimationGraph::Transition& transition, const AnimationFrame& frame) const;
    bool IsTrigger(const AnimationGraph::Condition& condition) const;
    void Fade(float seconds);
    /// Passes a second.
    float RateOf(const Playing& play, const AnimationFrame& frame) const;
    void CollectEvents(Playing& play, AnimationFrame& frame) const;
    void Sample(const Clip& clip, const Playing& play, float share);

    const AnimationGraph& graph;
    const AnimationGraph::Layer& layer;
    int index;
    /// By channel.
    std::vector<bool> mask;
    std::vector<Vec3> sums;
    std::vector<float> coverage;
    /// By state; may be null.
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    /// The current state is the last.
    std::vector<Playing> playing;
    float fadeSeconds = 0;
};

}  // namespace duskline
