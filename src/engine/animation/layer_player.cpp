/*
 * Runs one layer's state machine and blends its clips into the channels. Advance picks the state,
 * moves the fade and the phases on, and gathers root motion and events into the frame; Pose then
 * samples with the phases, shares and clip weights that Advance left. Both work on `playing`,
 * whose shares add up to 1. Layers that are given the same frame or values build on what is
 * already there, so their order matters.
 */
#include "engine/animation/layer_player.h"

#include <numeric>

namespace duskline {
namespace {

using State = AnimationGraph::State;
using Condition = AnimationGraph::Condition;

/// How far from their own pace clips may be played to match the ground.
constexpr float slowestMatch = 0.3f;
constexpr float fastestMatch = 2;
constexpr float negligibleWeight = 0.001f;

bool Holds(const Condition& condition, const std::vector<float>& parameters) {
    const float value = parameters[condition.parameter];
    switch (condition.test) {
        case Condition::Test::Above: return value > condition.value;
        case Condition::Test::Below: return value < condition.value;
        case Condition::Test::Equal: return value == condition.value;
        case Condition::Test::Unequal: return value != condition.value;
    }
    return false;
}

/// 1 at the clip's own position, falling to 0 at each other clip's.
float Influence(const State& state, Vec2 own, Vec2 point) {
    float influence = 1;
    for (const auto& other : state.clips) {
        const Vec2 apart = other.position - own;
        // Projects the point onto the line to the other clip. With clips at 0 and 1 and the point
        // at 0.25, the first gets 0.75 and the second 0.25. Clips at the same position are
        // skipped, as the division would be by zero, and so weigh the same.
        if (apart != Vec2()) influence = std::min(influence, 1 - Dot(point - own, apart) / Dot(apart, apart));
    }
    return influence > negligibleWeight ? influence : 0;
}

void WeighClips(const State& state, const std::vector<float>& parameters, std::vector<float>& weights) {
    Vec2 point;
    // A state that blends by fewer than two parameters leaves the other axes at 0.
    for (size_t i = 0; i < state.blend.size() && i < 2; ++i) point[static_cast<int>(i)] = parameters[state.blend[i]];
    weights.clear();
    for (const auto& clip : state.clips) weights.push_back(Influence(state, clip.position, point));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // The clip nearest the point has an influence of at least one half, so the total is not zero
    // when there are clips.
    for (float& weight : weights) weight /= total;
}

}  // namespace

// Keeps references to the graph and its layer, so the graph must outlive the player and its layers
// must stay in place.
LayerPlayer::LayerPlayer(const AnimationGraph& graph, int index, std::vector<bool> mask)
    : weight(graph.layers[index].weight),
      graph(graph),
      layer(graph.layers[index]),
      index(index),
      mask(std::move(mask)) {
    for (const State& state : layer.states) behaviours.push_back(state.behaviour ? state.behaviour() : nullptr);
}

void LayerPlayer::Enter(Animator& animator, int state, float seconds, const AnimationFrame& frame) {
    if (!playing.empty() && behaviours[playing.back().state]) behaviours[playing.back().state]->OnExit(animator);
    // Without a fade the old states go at once, and the new one starts below with the full share.
    // This also keeps `fadeSeconds` above zero whenever two states play, which Fade divides by.
    if (seconds <= 0) playing.clear();
    fadeSeconds = seconds;
    const auto& startAt = layer.states[state].startAt;
    const float phase = startAt ? frame.parameters[*startAt] : 0;
    // Events count as fired up to just before the starting phase. CollectEvents takes only those
    // after that mark, so an event at exactly the starting phase would otherwise be lost.
    playing.push_back({state, phase, std::nextafter(phase, -1.0f), playing.empty() ? 1.0f : 0.0f});
    if (behaviours[state]) behaviours[state]->OnEnter(animator);
}

void LayerPlayer::Advance(Animator& animator, AnimationFrame& frame) {
    if (playing.empty()) Enter(animator, 0, 0, frame);
    TakeTransition(animator, frame);
    Fade(frame.seconds);

    Vec3 travel;
    float travelShare = 0;
    for (Playing& play : playing) {
        const State& state = layer.states[play.state];
        // The weights must be fresh before RateOf, which averages the clips' lengths and travel by
        // them.
        WeighClips(state, frame.parameters, play.clipWeights);
        play.mirrored = state.mirrorBy && frame.parameters[*state.mirrorBy] != 0;
        const float before = std::exchange(play.phase, play.phase + RateOf(play, frame) * frame.seconds);
        for (size_t i = 0; i < state.clips.size(); ++i) {
            const Clip& clip = *state.clips[i].clip;
            if (!clip.travel) continue;
            // A clip that does not loop stops travelling at its end: going from 0.9 to 1.1 counts
            // as 0.1 of a pass.
            const float passes = clip.loop ? play.phase - before : Clamp01(play.phase) - Clamp01(before);
            travel += *clip.travel * Vec3(play.mirrored ? -1 : 1, 1, 1) * (passes * play.share * play.clipWeights[i]);
            travelShare += play.share * play.clipWeights[i];
        }
        CollectEvents(play, frame);
    }
    // Clips that travel replace the motion of earlier layers by their share, and those without
    // travel leave it alone. With a weight of 1 and a `travelShare` of 0.25, three quarters of the
    // earlier motion stays.
    frame.travel += (travel - frame.travel * travelShare) * weight;
    if (const auto& behaviour = behaviours[playing.back().state]) behaviour->OnUpdate(animator, index, frame.seconds);
}

void LayerPlayer::TakeTransition(Animator& animator, AnimationFrame& frame) {
    // The first open transition wins, so their order in the layer is their priority.
    for (const auto& transition : layer.transitions) {
        if (!IsOpen(transition, frame)) continue;
        for (const Condition& condition : transition.conditions) {
            if (IsTrigger(condition)) frame.usedTriggers.push_back(condition.parameter);
        }
        // Must come before Enter, after which the last entry is the new state. A state left at a
        // set phase goes on firing events while it fades out.
        playing.back().firesEvents = transition.after.has_value();
        return Enter(animator, transition.to, transition.fade, frame);
    }
}

bool LayerPlayer::IsOpen(const AnimationGraph::Transition& transition, const AnimationFrame& frame) const {
    const Playing& current = playing.back();
    // The phase counts whole passes, so an `after` of 1.5 waits until halfway through the second
    // pass of a loop.
    if (transition.after && current.phase < *transition.after) return false;
    if (!transition.from.empty() && std::ranges::count(transition.from, current.state) == 0) return false;
    // A transition from any state restarts its own only for a trigger; a lasting condition would do so every frame.
    bool mayEnter = !transition.from.empty() || transition.to != current.state;
    for (const Condition& condition : transition.conditions) {
        if (!Holds(condition, frame.parameters)) return false;
        mayEnter |= IsTrigger(condition);
    }
    return mayEnter;
}

bool LayerPlayer::IsTrigger(const Condition& condition) const {
    return graph.parameters[condition.parameter].kind == AnimationGraph::Parameter::Kind::Trigger;
}

void LayerPlayer::Fade(float seconds) {
    if (playing.size() == 1) return;
    const float before = playing.back().share;
    const float share = std::min(1.0f, before + seconds / fadeSeconds);
    // Scales the older states so that all shares still add up to 1. If the current one rises from
    // 0.25 to 0.5, an older 0.75 is multiplied by 0.5 / 0.75 and becomes 0.5. `before` is below 1
    // here, as a state that reaches 1 is left alone in the list.
    for (Playing& play : playing) play.share *= (1 - share) / (1 - before);
    playing.back().share = share;
    if (share < 1) return;
    std::erase_if(playing, [](const Playing& play) { return play.share < 1; });
}

float LayerPlayer::RateOf(const Playing& play, const AnimationFrame& frame) const {
    const State& state = layer.states[play.state];
    // A state without clips takes one second a pass, so that its phase still rises and `after`
    // works.
    float length = state.clips.empty() ? 1 : 0;
    Vec3 travel;
    for (size_t i = 0; i < state.clips.size(); ++i) {
        length += state.clips[i].clip->length * play.clipWeights[i];
        travel += state.clips[i].clip->travel.value_or(Vec3()) * play.clipWeights[i];
    }
    float speed = state.speed * (state.speedBy ? frame.parameters[*state.speedBy] : 1);
    if (state.matchGround && travel != Vec3()) {
        // If a pass of 1 second covers 1.4 metres and the ground goes by at 2.1 metres a second,
        // the clips play 1.5 times as fast. The lower limit keeps them moving even when the object
        // stands still.
        speed *= std::clamp(frame.groundSpeed * length / Length(travel), slowestMatch, fastestMatch);
    }
    // A negative speed holds the clips still; they do not play backwards.
    return std::max(speed, 0.0f) / length;
}

void LayerPlayer::CollectEvents(Playing& play, AnimationFrame& frame) const {
    // The mark moves on even when nothing fires, so that skipped events do not come up later.
    const float from = std::exchange(play.eventsFiredTo, play.phase);
    if (!play.firesEvents || play.clipWeights.empty()) return;
    // Only the heaviest clip fires, so blended clips with matching events, such as a walk and a
    // run, do not each fire theirs.
    const auto heaviest = std::ranges::max_element(play.clipWeights) - play.clipWeights.begin();
    const Clip& clip = *layer.states[play.state].clips[heaviest].clip;
    const int firstPass = clip.loop ? static_cast<int>(from) : 0;
    const int lastPass = clip.loop ? static_cast<int>(play.phase) : 0;
    // A long frame may span several passes. From 0.9 to 2.1, an event at 0.05 fires twice, at 1.05
    // and at 2.05.
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : clip.events) {
            const float at = static_cast<float>(pass) + event.phase;
            // The frame points into the clip's own list, so the clip must outlive the use of these
            // events.
            if (at > from && at <= play.phase) frame.events.push_back(&event);
        }
    }
}

void LayerPlayer::Pose(std::vector<Vec3>& values) {
    if (weight <= 0 || (playing.size() == 1 && CurrentState().clips.empty())) return;
    sums.assign(values.size(), Vec3());
    coverage.assign(values.size(), 0);
    for (const Playing& play : playing) {
        for (size_t i = 0; i < play.clipWeights.size(); ++i) {
            const float share = weight * play.share * play.clipWeights[i];
            if (share > 0) Sample(*layer.states[play.state].clips[i].clip, play, share);
        }
    }
    for (size_t channel = 0; channel < values.size(); ++channel) {
        // Whatever the clips do not cover shows through from below. At a weight of 0.5, a value of
        // 10 under a clip's 30 gives 10 * 0.5 + 15 = 20.
        if (mask[channel]) values[channel] = values[channel] * (1 - coverage[channel]) + sums[channel];
    }
}

void LayerPlayer::Sample(const Clip& clip, const Playing& play, float share) {
    // Past the end of a clip that does not loop, the spline keeps returning its last key.
    const float phase = clip.loop ? Wrap(play.phase, 1) : play.phase;
    for (const Track& track : clip.tracks) {
        // A mirrored track drives the channel's twin, and its value is mirrored by the rules of
        // that target channel.
        const int channel = play.mirrored ? graph.twins[track.channel] : track.channel;
        const Vec3 value = track.spline.At(phase);
        sums[channel] += (play.mirrored ? graph.library.channels[channel].Mirror(value) : value) * share;
        // Additive tracks add to the sum without covering anything, so they come on top of the
        // value below.
        if (!track.additive) coverage[channel] += share;
    }
}

}  // namespace duskline
