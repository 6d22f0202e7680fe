#pragma once

#include <vector>

#include "engine/core/runtime.h"

namespace duskline {

/// Poses the live components of one kind in one phase of the frame, oldest first. They may come and go meanwhile.
template <class T, Phase posingPhase>
class PosingQueue : public Service {
public:
    void Add(T* component) { live.push_back(component); }
    void Remove(T* component) { std::ranges::replace(live, component, nullptr); }

private:
    virtual void Pose(T& component) = 0;

    void Step(Phase phase) override {
        if (phase != posingPhase) return;
        std::erase(live, nullptr);
        for (size_t i = 0, count = live.size(); i < count; ++i) {
            if (T* component = live[i]) Guarded(component, [&] { Pose(*component); });
        }
    }

    std::vector<T*> live;
};

}  // namespace duskline
