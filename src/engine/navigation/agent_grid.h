#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"

namespace duskline {

class NavigationAgent;

/// The agents that keep some room, filed by the patch of ground they stand on, so that a question about one spot
/// looks at its neighbours only and a crowd costs in step with its size.
///
/// An agent is filed where it stands when it joins and when it moves itself, or is told of a move; the whole grid is
/// brought up to date at the first question of each frame, for whatever else carried an agent. Answers take in a
/// margin beyond their reach, so that what others carry in the rest of a frame is still found.
class AgentGrid {
public:
    void Add(NavigationAgent& agent);
    void Remove(NavigationAgent& agent);
    /// Where it stands now, by the ground's two axes.
    void Move(NavigationAgent& agent, Vec3 position);

    /// Those whose room may come within `reach` metres of the point, measured flat: all that do, and some a little
    /// further, in the order they joined. The list is the grid's own, and holds until the next question.
    std::span<NavigationAgent* const> Near(Vec3 point, float reach);

private:
    using Cell = std::int64_t;
    struct Entry {
        NavigationAgent* agent;
        /// Where it was filed, on the ground's two axes, and its room then.
        Vec2 at;
        float radius;
    };

    static Cell CellOf(Vec2 at);
    void File(NavigationAgent& agent, Vec2 at);
    void Unfile(const NavigationAgent& agent);
    /// At the first question of a frame.
    void Refresh();

    std::unordered_map<Cell, std::vector<Entry>> cells;
    /// In the order they joined.
    std::vector<NavigationAgent*> members;
    std::vector<NavigationAgent*> found;
    std::uint64_t joined = 0;
    std::int64_t refreshedFrame = -1;
    /// Of the members' rooms, as of the last refresh or join.
    float largestRadius = 0;
};

}  // namespace duskline
