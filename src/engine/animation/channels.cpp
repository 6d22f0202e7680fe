/*
 * Reads channel names, works out a channel's left or right counterpart and its mirrored value, and
 * gives channels their numbers.
 */
#include "engine/animation/channels.h"

#include "engine/core/enum_names.h"

namespace duskline {

std::optional<Channel> Channel::Parse(std::string_view text) {
    const size_t dot = text.find('.');
    // Without a dot the property keeps its default, rotation.
    if (dot == text.npos) return Channel{std::string(text)};
    const auto property = ParseEnum<Property>(text.substr(dot + 1));
    if (!property) return {};
    return Channel{std::string(text.substr(0, dot)), *property};
}

Channel Channel::Twin() const {
    constexpr std::string_view left = "Left", right = "Right";
    if (object.starts_with(left)) return {std::string(right) + object.substr(left.size()), property};
    if (object.starts_with(right)) return {std::string(left) + object.substr(right.size()), property};
    return *this;
}

Vec3 Channel::Mirror(Vec3 value) const {
    if (property == Property::scale || property == Property::alpha) return value;
    // The mirror swaps left and right along x. A rotation keeps x and turns the other two, so (10,
    // 20, 5) becomes (10, -20, -5).
    return value * (property == Property::rotation ? Vec3(1, -1, -1) : Vec3(-1, 1, 1));
}

int Channels::IndexOf(const Channel& channel) {
    const auto found = std::ranges::find(list, channel);
    if (found != list.end()) return static_cast<int>(found - list.begin());
    // New channels go at the end, so numbers already given out stay valid.
    list.push_back(channel);
    return Count() - 1;
}

}  // namespace duskline
