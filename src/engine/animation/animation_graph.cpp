/*
 * Turns an animation file and the files it includes into one AnimationGraph whose parts refer to
 * each other by index. The reader fills the graph in order of need: included files, then limbs,
 * poses, clips, parameters and layers, because states look up clips and parameters by name, and
 * transitions look up states. A name that is not found becomes a fault in a shared context and
 * reading goes on, so a graph with mistakes still loads. Channel twins are worked out last, when
 * the channels of all the files are numbered.
 */
#include "engine/animation/animation_graph.h"

#include <sstream>

#include "engine/content/asset.h"
#include "engine/content/content_files.h"

namespace duskline {

REGISTER_ASSET(AnimationGraph);

namespace {

using Graph = AnimationGraph;
using Kind = Graph::Parameter::Kind;
using Test = Graph::Condition::Test;

// Both Load and Include take null to mean that there is no such file. The name "soldier" leads to
// "animations/soldier.yaml".
const Node* FindFile(const std::string& name) {
    return Use<ContentFiles>().Yaml(std::string(Graph::folder) + "/" + name + ".yaml");
}

/// The entries of a list, or the one value written in its place.
std::vector<Node> OneOrMany(const Node& node) {
    // An omitted field has no items and so gives an empty list, which is how a transition without
    // `from` comes to start from any state.
    return node.IsScalar() ? std::vector{node} : node.items;
}

class GraphReader {
public:
    explicit GraphReader(Graph& graph) : graph(graph) {}

    void ReadWhole(const Node& file) {
        ReadFile(file);
        // Has to wait for the whole tree of files: reading poses and clips adds channels, and a
        // state in the last layer can still turn `mirrors` on.
        AddTwins();
        context.LogFaults();
    }

private:
    /// Reads a map with `describe`, which lists its fields.
    template <class Describe>
    void ReadMap(const Node& map, Describe describe) {
        // When the node is refused, `describe` does not run and the caller's variables keep their
        // defaults.
        if (!context.ExpectMap(map)) return;
        Fields fields = Fields::Reader(map, context);
        describe(fields);
        fields.Finish();
    }

    void ReadFile(const Node& file) {
        Node include, poses, clips, parameters, layers;
        std::map<std::string, Graph::Limb> limbs;
        ReadMap(file, [&](Fields& fields) {
            fields.Optional("include", include);
            fields.Optional("limbs", limbs);
            fields.Optional("poses", poses);
            fields.Optional("clips", clips);
            fields.Optional("parameters", parameters);
            fields.Optional("layers", layers);
        });
        // Included files go first, so that this file can use their poses, clips and parameters and
        // replace limbs, poses and clips of the same name. Their layers also come before this
        // file's own.
        for (const Node& name : OneOrMany(include)) Include(name);
        for (const auto& [end, limb] : limbs) graph.limbs[end] = limb;
        graph.library.ReadPoses(poses, context);
        graph.library.ReadClips(clips, context);
        ReadParameters(parameters);
        for (const Node& layer : layers.items) graph.layers.push_back(ReadLayer(layer));
    }

    void Include(const Node& name) {
        // The name is noted before its file is read, so that a circle of includes comes to an end
        // and a file that two others include is read once.
        if (!included.insert(name.text).second) return;
        const Node* file = FindFile(name.text);
        if (!file) return context.Fault(name, "unknown animation file " + name.text);
        ReadFile(*file);
    }

    void ReadParameters(const Node& map) {
        std::map<std::string, float> floats, ints;
        std::vector<std::string> bools, triggers;
        ReadMap(map, [&](Fields& fields) {
            fields.Optional("floats", floats);
            fields.Optional("ints", ints);
            fields.Optional("bools", bools);
            fields.Optional("triggers", triggers);
        });
        // A parameter's index is its place in this list, which runs on across the included files.
        // Animator keeps its current values in the same order.
        for (const auto& [name, value] : floats) graph.parameters.push_back({name, Kind::Float, value});
        for (const auto& [name, value] : ints) graph.parameters.push_back({name, Kind::Int, value});
        // Bools and triggers are numbers too, and start at 0, the default of `initial`.
        for (const auto& name : bools) graph.parameters.push_back({name, Kind::Bool});
        for (const auto& name : triggers) graph.parameters.push_back({name, Kind::Trigger});
    }

    Graph::Layer ReadLayer(const Node& map) {
        Graph::Layer layer;
        Node states, transitions;
        ReadMap(map, [&](Fields& fields) {
            fields.Optional("name", layer.name);
            fields.Optional("weight", layer.weight);
            fields.Optional("mask", layer.mask);
            fields.Required("states", states);
            fields.Optional("transitions", transitions);
        });
        for (const Node& state : states.items) layer.states.push_back(ReadState(state));
        // A layer without states gets one that plays nothing, so that state 0 exists: the layer
        // starts there, and StateNamed falls back to it.
        if (layer.states.empty()) layer.states.emplace_back();
        // Transitions come after the states because they find them by name in the layer built so
        // far.
        for (const Node& transition : transitions.items) layer.transitions.push_back(ReadTransition(transition, layer));
        return layer;
    }

    Graph::State ReadState(const Node& map) {
        Graph::State state{.name = map.key};
        Node clip, clips, blend, speedBy, startAt, mirrorBy, behaviour;
        ReadMap(map, [&](Fields& fields) {
            fields.Optional("clip", clip);
            fields.Optional("clips", clips);
            fields.Optional("blend", blend);
            fields.Optional("speed", state.speed);
            fields.Optional("speedBy", speedBy);
            fields.Optional("startAt", startAt);
            fields.Optional("mirrorBy", mirrorBy);
            fields.Optional("matchGround", state.matchGround);
            fields.Optional("behaviour", behaviour);
        });
        // A lone clip needs no blend parameter and sits at the origin.
        if (clip.IsScalar()) AddClip(state, clip.text, clip, {});
        ReadBlend(state, blend, clips);
        state.speedBy = ParameterNamed(speedBy.text, speedBy);
        state.startAt = ParameterNamed(startAt.text, startAt);
        state.mirrorBy = ParameterNamed(mirrorBy.text, mirrorBy);
        state.behaviour = StateBehaviour::Find(behaviour.text);
        // Only a behaviour that was written and not found is a fault; an omitted one leaves the
        // factory null.
        if (behaviour.IsScalar() && !state.behaviour) context.Fault(behaviour, "unknown behaviour " + behaviour.text);
        // One state with `mirrorBy` in any layer is enough to make AddTwins look for real twins.
        mirrors |= state.mirrorBy.has_value();
        return state;
    }

    void ReadBlend(Graph::State& state, const Node& blend, const Node& clips) {
        for (const Node& name : OneOrMany(blend)) {
            // An unknown parameter is left out after its fault, so the count tested below is of
            // those that were found.
            if (const auto parameter = ParameterNamed(name.text, name)) state.blend.push_back(*parameter);
        }
        if (!clips.items.empty() && (state.blend.empty() || state.blend.size() > 2)) {
            return context.Fault(clips, "clips are blended by one or two parameters");
        }
        for (const Node& entry : clips.items) {
            Vec2 position;
            Codec<Vec2>::Read(entry, position, context);
            // With one parameter the points lie on a line: whatever was read into y is dropped, so
            // an x of 1.5 gives (1.5, 0).
            AddClip(state, entry.key, entry, state.blend.size() == 1 ? Vec2(position.x, 0) : position);
        }
    }

    void AddClip(Graph::State& state, const std::string& name, const Node& at, Vec2 position) {
        const auto found = graph.library.clips.find(name);
        if (found == graph.library.clips.end()) return context.Fault(at, "unknown clip " + name);
        // The state points into the library instead of holding a copy. A file that later defines a
        // clip of the same name assigns to the same entry, and this state then plays the new one.
        state.clips.push_back({&found->second, position});
    }

    Graph::Transition ReadTransition(const Node& map, const Graph::Layer& layer) {
        Graph::Transition transition;
        Node from, to, when;
        ReadMap(map, [&](Fields& fields) {
            fields.Optional("from", from);
            fields.Required("to", to);
            fields.Optional("when", when);
            fields.Optional("after", transition.after);
            fields.Optional("fade", transition.fade);
            // Without either, nothing would hold the transition back. The check has to follow the
            // fields it tests, which are filled as they are listed.
            fields.Expect(when.IsScalar() || transition.after, "to", "needs a `when` or an `after`");
        });
        for (const Node& name : OneOrMany(from)) transition.from.push_back(StateNamed(name, layer));
        transition.to = StateNamed(to, layer);
        transition.conditions = ReadConditions(when);
        return transition;
    }

    /// Such as "reload and not coverLow and speed > 0.5".
    std::vector<Graph::Condition> ReadConditions(const Node& when) {
        std::vector<Graph::Condition> conditions;
        std::vector<std::string> words;
        // The added "and" closes the last condition in the same way as the others. "reload and
        // speed > 0.5" gives {reload}, then {speed, >, 0.5}. Words are split at spaces alone, so
        // "speed>0.5" counts as one word and is looked up as a parameter.
        std::istringstream text(when.IsScalar() ? when.text + " and" : "");
        for (std::string word; text >> word;) {
            if (word != "and") {
                words.push_back(word);
            } else if (const auto condition = ReadCondition(std::exchange(words, {}), when)) {
                conditions.push_back(*condition);
            }
        }
        return conditions;
    }

    std::optional<Graph::Condition> ReadCondition(std::vector<std::string> words, const Node& at) {
        static const std::map<std::string, Test> tests{
            {">", Test::Above}, {"<", Test::Below}, {"==", Test::Equal}, {"!=", Test::Unequal}};
        // The short forms become comparisons with 0: "reload" turns into reload != 0, and "not
        // coverLow" into coverLow == 0. This suits bools and triggers, which are stored as 0 or 1.
        if (words.size() == 1) words = {words[0], "!=", "0"};
        if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "0"};
        if (words.size() != 3 || !tests.contains(words[1])) {
            // The faulty condition is left out, and the transition keeps its others.
            context.Fault(at, "not a condition: " + at.text);
            return {};
        }
        float value = 0;
        // The word is wrapped in a node so that Codec can read it as it would a field, with the
        // source line of the whole condition.
        Codec<float>::Read({.kind = Node::Kind::Scalar, .text = words[2], .source = at.source}, value, context);
        const auto parameter = ParameterNamed(words[0], at);
        if (!parameter) return {};
        return Graph::Condition{*parameter, tests.at(words[1]), value};
    }

    std::optional<int> ParameterNamed(const std::string& name, const Node& at) {
        const auto index = graph.FindParameter(name);
        // A null node is a field that was left out, which is no fault.
        if (!index && !at.IsNull()) context.Fault(at, "unknown parameter " + name);
        return index;
    }

    int StateNamed(const Node& name, const Graph::Layer& layer) {
        const auto index = layer.FindState(name.text);
        if (!index && !name.IsNull()) context.Fault(name, "unknown state " + name.text);
        // An unknown state becomes 0 after its fault, so that the index is valid in any layer that
        // ReadLayer returns.
        return index.value_or(0);
    }

    void AddTwins() {
        Channels& channels = graph.library.channels;
        for (const auto& [end, limb] : graph.limbs) {
            using enum Channel::Property;
            // Called for its side effect: the three channels of each limb get numbers even if no
            // clip uses them.
            for (const auto property : {at, bend, rotation}) channels.IndexOf({end, property});
        }
        // Count is asked again on each pass because TwinOf may append a channel. If LeftHand is 3
        // and has no partner yet, RightHand is added at the end, and its own pass later finds 3,
        // so the loop ends. With no mirrored state each channel is its own twin and none are
        // added.
        for (int i = 0; i < channels.Count(); ++i) graph.twins.push_back(mirrors ? channels.TwinOf(i) : i);
    }

    Graph& graph;
    ReadContext context{.field = "animation"};
    std::set<std::string> included;
    bool mirrors = false;
};

template <class T>
std::optional<int> IndexByName(const std::vector<T>& items, std::string_view name) {
    // The first match wins, so the later of two items with the same name is not found.
    const auto found = std::ranges::find(items, name, &T::name);
    if (found == items.end()) return {};
    return static_cast<int>(found - items.begin());
}

}  // namespace

// Gives null only when the file itself is not found. Faults inside it are logged, and the graph is
// returned with what could be read.
std::shared_ptr<AnimationGraph> AnimationGraph::Load(const std::string& name) {
    const Node* file = FindFile(name);
    if (!file) return nullptr;
    auto graph = std::make_shared<AnimationGraph>();
    GraphReader(*graph).ReadWhole(*file);
    return graph;
}

std::optional<int> AnimationGraph::FindParameter(std::string_view name) const {
    return IndexByName(parameters, name);
}

std::optional<int> AnimationGraph::Layer::FindState(std::string_view stateName) const {
    return IndexByName(states, stateName);
}

void AnimationGraph::Limb::Describe(Fields& fields) {
    fields.Required("bend", bend);
    fields.Optional("space", space);
    fields.Optional("level", level);
}

}  // namespace duskline
