#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace duskline {
namespace detail {

/// Enumerations are named by the compiler's own spelling of the values 0 up to this.
inline constexpr int enumValueLimit = 80;

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

/// The names in a SpellValues signature, by value; empty where the value has none.
std::vector<std::string_view> ParseSpelling(std::string_view signature);

template <class Enum, int... Values>
std::vector<std::string_view> NamesOf(std::integer_sequence<int, Values...>) {
    return ParseSpelling(SpellValues<static_cast<Enum>(Values)...>());
}

}  // namespace detail

/// The names of an `enum class`, indexed by value.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static const auto names = detail::NamesOf<Enum>(std::make_integer_sequence<int, detail::enumValueLimit>());
    return names;
}

/// The value's name as declared; empty for a value that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    const auto names = EnumNames<Enum>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

/// Every named value, in ascending order.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    const auto names = EnumNames<Enum>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) values.push_back(static_cast<Enum>(i));
    }
    return values;
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto names = EnumNames<Enum>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!name.empty() && names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

/// For numbers that come from the save: empty unless the number is a named value.
template <class Enum>
std::optional<Enum> EnumFromInt(int number) {
    const auto value = static_cast<Enum>(number);
    return EnumName(value).empty() ? std::nullopt : std::optional(value);
}

}  // namespace duskline
