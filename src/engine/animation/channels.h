#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace duskline {

/// One animated value of one object. Every value is three numbers, so that all of them blend alike.
struct Channel {
    enum class Property { rotation, move, scale, alpha, at, bend };

    std::string object;
    Property property = Property::rotation;

    /// From "Head" or "Hips.move"; empty for an unknown property.
    static std::optional<Channel> Parse(std::string_view text);
    /// The same channel on the other side of the body.
    Channel Twin() const;
    /// A value of this channel as a mirror shows it.
    Vec3 Mirror(Vec3 value) const;

    bool operator==(const Channel&) const = default;
};

/// Numbers the channels of a graph.
class Channels {
public:
    /// Adds it when it is new.
    int IndexOf(const Channel& channel);
    int TwinOf(int index) { return IndexOf(list[index].Twin()); }
    const Channel& operator[](int index) const { return list[index]; }
    int Count() const { return static_cast<int>(list.size()); }

private:
    std::vector<Channel> list;
};

}  // namespace duskline
