#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"

namespace duskline {

/// The components of one kind that are live, oldest first. Each adds itself when enabled and leaves when disabled.
template <class T>
class LiveList final : public Service {
public:
    static const std::vector<T*>& All() { return Use<LiveList>().items; }
    static void Add(T* item) { Use<LiveList>().items.push_back(item); }
    static void Remove(T* item) { std::erase(Use<LiveList>().items, item); }

private:
    std::vector<T*> items;
};

}  // namespace duskline
