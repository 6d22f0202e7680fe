/*
 * Keeps agents in a hash of square ground cells and gathers those near a point. Each agent carries
 * its own filed flag, cell and join number, which must agree with the cell lists because Move and
 * Unfile look entries up by them. Near refreshes first, then searches as wide as the largest
 * radius demands. Agents are held by bare pointer, so one must be removed before it is destroyed.
 */
#include "engine/navigation/agent_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

/// Metres on a side: a little more than two bodies' room, so that most questions look at four to nine cells.
constexpr float cellSize = 2;
/// How far anything but the agent itself may carry it in the rest of a frame and have it still found.
constexpr float carriedSlack = 0.25f;

std::int64_t Column(float metres) {
    // Floor keeps cells equally wide across zero: -0.5 metres falls in column -1, not 0.
    return static_cast<std::int64_t>(std::floor(metres / cellSize));
}

std::int64_t Pack(std::int64_t x, std::int64_t z) {
    // The mask drops the sign bits of a negative z, which would otherwise flip the half that holds
    // x.
    return (x << 32) ^ (z & 0xFFFFFFFF);
}

Vec2 Ground(Vec3 position) {
    return {position.x, position.z};
}

}  // namespace

AgentGrid::Cell AgentGrid::CellOf(Vec2 at) {
    return Pack(Column(at.x), Column(at.y));
}

void AgentGrid::Add(NavigationAgent& agent) {
    agent.isFiled = true;
    agent.gridOrder = joined++;
    members.push_back(&agent);
    // Raised at once, since this frame's refresh may already have run.
    largestRadius = std::max(largestRadius, agent.radius);
    File(agent, Ground(agent.GetTransform()->Position()));
}

void AgentGrid::Remove(NavigationAgent& agent) {
    // Clearing the flag here makes a second removal do nothing.
    if (!std::exchange(agent.isFiled, false)) return;
    Unfile(agent);
    std::erase(members, &agent);
    if (members.empty()) cells.clear();
}

void AgentGrid::Move(NavigationAgent& agent, Vec3 position) {
    if (!agent.isFiled) return;
    const Vec2 at = Ground(position);
    if (CellOf(at) != agent.gridCell) {
        // Unfile must come first, because File overwrites the cell it looks in.
        Unfile(agent);
        return File(agent, at);
    }
    Entry& entry = *std::ranges::find(cells[agent.gridCell], &agent, &Entry::agent);
    entry.at = at;
    entry.radius = agent.radius;
}

void AgentGrid::File(NavigationAgent& agent, Vec2 at) {
    agent.gridCell = CellOf(at);
    cells[agent.gridCell].push_back({&agent, at, agent.radius});
}

void AgentGrid::Unfile(const NavigationAgent& agent) {
    const auto cell = cells.find(agent.gridCell);
    if (cell != cells.end()) std::erase_if(cell->second, [&](const Entry& entry) { return entry.agent == &agent; });
}

void AgentGrid::Refresh() {
    if (std::exchange(refreshedFrame, Time::Frame()) == Time::Frame()) return;
    // Recounted from zero so that it can shrink after a large agent leaves.
    largestRadius = 0;
    for (NavigationAgent* agent : members) {
        largestRadius = std::max(largestRadius, agent->radius);
        Move(*agent, agent->GetTransform()->Position());
    }
}

std::span<NavigationAgent* const> AgentGrid::Near(Vec3 point, float reach) {
    Refresh();
    found.clear();
    const Vec2 from = Ground(point);
    // Entries are filed by centre, so the search widens by the largest radius: reach 1 and radius
    // 0.5 search 1.75 metres each way.
    const float searched = reach + largestRadius + carriedSlack;
    for (std::int64_t x = Column(from.x - searched); x <= Column(from.x + searched); ++x) {
        for (std::int64_t z = Column(from.y - searched); z <= Column(from.y + searched); ++z) {
            const auto cell = cells.find(Pack(x, z));
            if (cell == cells.end()) continue;
            for (const Entry& entry : cell->second) {
                // Agents with no radius stay filed but are left out of answers.
                if (entry.radius > 0 && Length(entry.at - from) <= reach + entry.radius + carriedSlack) {
                    found.push_back(entry.agent);
                }
            }
        }
    }
    // Cells are visited by position, so sorting restores the join order whatever the layout.
    std::ranges::sort(found, {}, [](const NavigationAgent* agent) { return agent->gridOrder; });
    return found;
}

}  // namespace duskline
