#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace duskline {

/// The part of an event that does not depend on its payload.
class EventBase {
public:
    /// Removes the last subscription of that owner and method, if there is one.
    template <class Method, class Class>
    void Unsubscribe(Lifetime owner, Method Class::*method) {
        RemoveLast(owner, KeyOf(method));
    }
    /// Removes everything that owner subscribed, lambdas included.
    void UnsubscribeAll(Lifetime owner);
    void Clear() { handlers.reset(); }
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    struct Handler {
        Lifetime owner;
        MethodKey method;
        std::shared_ptr<void> callback;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }
    void Add(Handler handler);
    void RemoveLast(Lifetime owner, const MethodKey& method);

    /// Replaced on every change, never edited, so that a raise can hold on to it as its snapshot.
    std::shared_ptr<const std::vector<Handler>> handlers;
};

/// Calls its handlers in subscription order, over a snapshot, re-entrantly. A subscription ends with its owner.
/// A handler takes either the whole payload or nothing.
template <class... Args>
class Event : public EventBase {
public:
    template <class T, class Method, class Class>
    void Subscribe(T* owner, Method Class::*method) {
        Add({owner, KeyOf(method), std::make_shared<Callback<Args...>>(owner, method)});
    }

    template <class Function, std::enable_if_t<!std::is_member_pointer_v<Function>, int> = 0>
    void Subscribe(Lifetime owner, Function body) {
        Add({owner, {}, std::make_shared<Callback<Args...>>(owner, std::move(body))});
    }

    void Raise(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) (*static_cast<Callback<Args...>*>(handler.callback.get()))(args...);
    }
};

}  // namespace duskline
