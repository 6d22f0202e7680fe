#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace duskline {

/// The type's default for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random::Int(0, static_cast<int>(list.size()))];
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Random::Int(i, count)]);
}

template <class T>
std::vector<T> GetShuffle(std::vector<T> list) {
    Shuffle(list);
    return list;
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The first element that matches, or null.
template <class List, class Predicate>
auto* FindFirst(List& list, Predicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace duskline
