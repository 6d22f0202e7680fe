#pragma once

#include "engine/engine.h"

namespace duskline {

// The places that enemies take and give back, by clearing `inUse`. They are shared records.

/// A place as content writes it, relative to its zone: `[x, y, z]`, facing the player, or `[x, y, z, yaw]`.
struct Placement {
    Vec3 position;
    float yaw = 180;

    /// Makes an empty object there.
    Ref<Transform> Mark(std::string name, Ref<Transform> parent) const;
};

template <>
struct Codec<Placement> {
    static void Read(const Node& node, Placement& value, ReadContext& context);
};

struct SpawningPointInfo {
    Ref<Transform> spawningPoint;
    bool inUse = false;

    bool IsFree() const { return !inUse && spawningPoint && spawningPoint->IsActive(); }
};

struct RoamingPointInfo {
    Ref<Transform> roamingPoint;
    bool inUse = false;

    bool IsFree() const { return !inUse && roamingPoint && roamingPoint->IsActive(); }
};

struct DroneMovingPointInfo {
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    bool inUse = false;

    bool IsFree() const { return !inUse && startPoint && startPoint->IsActive(); }
};

/// Points that are handed out one at a time.
template <class Point>
using PointPool = std::vector<std::shared_ptr<Point>>;

/// Marks the first free point as in use; null when there is none.
template <class Point>
std::shared_ptr<Point> TakeFirstFree(const PointPool<Point>& pool) {
    const auto found = std::ranges::find_if(pool, &Point::IsFree);
    if (found == pool.end()) return nullptr;
    (*found)->inUse = true;
    return *found;
}

/// One point at each place, each an object under the parent.
template <class Point>
PointPool<Point> MakePoints(const std::vector<Placement>& places, const std::string& name, Ref<Transform> parent) {
    PointPool<Point> pool;
    for (const Placement& place : places) pool.push_back(std::make_shared<Point>(Point{place.Mark(name, parent)}));
    return pool;
}

}  // namespace duskline
