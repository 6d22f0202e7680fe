#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace duskline {

/// Keeps idle components for reuse. Only `create` must be set; elements destroyed while idle are skipped.
template <class T>
class ObjectPool {
public:
    std::function<Ref<T>()> create;
    std::function<void(Ref<T>)> onGet;
    std::function<void(Ref<T>)> onRelease;
    /// An element released beyond this many idle ones is destroyed.
    std::size_t maxIdle = 10000;

    Ref<T> Get() {
        Ref<T> element;
        for (; !element && !idle.empty(); idle.pop_back()) element = idle.back();
        if (!element) element = create();
        if (onGet) onGet(element);
        return element;
    }

    /// Harmless twice.
    void Release(Ref<T> element) {
        if (!element || std::find(idle.begin(), idle.end(), element) != idle.end()) return;
        if (onRelease) onRelease(element);
        if (idle.size() < maxIdle) {
            idle.push_back(element);
        } else {
            element->DestroyObject();
        }
    }

    /// Destroys the idle elements.
    void Clear() {
        for (Ref<T> element : idle) {
            if (element) element->DestroyObject();
        }
        idle.clear();
    }

    std::size_t IdleCount() const { return idle.size(); }

private:
    std::vector<Ref<T>> idle;
};

}  // namespace duskline
