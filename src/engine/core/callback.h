#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/owner.h"

namespace duskline {

/// A function that is called only while its owner exists: `{this, &Door::Open}` or `{this, [this] { ... }}`.
/// The function takes either all the arguments or none. Calling an empty or expired callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Method, class Class>
    Callback(T* owner, Method Class::*method)
        : owner(owner), function([object = static_cast<Class*>(owner), method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method Class::*, Class*, Args...>) {
                  (object->*method)(args...);
              } else {
                  (object->*method)();
              }
          }) {}

    template <class Function, std::enable_if_t<!std::is_member_pointer_v<Function>, int> = 0>
    Callback(Lifetime owner, Function body) : owner(owner) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function = std::move(body);
        } else {
            function = [body = std::move(body)](Args...) mutable { body(); };
        }
    }

    void operator()(Args... args) const {
        if (!*this) return;
        const Callback kept = *this;  // The function may replace this callback.
        try {
            kept.function(args...);
        } catch (const std::exception& failure) {
            ReportFailure(kept.owner, failure);
        }
    }

    explicit operator bool() const { return function && owner.IsAlive(); }

private:
    Lifetime owner;
    std::function<void(Args...)> function;
};

}  // namespace duskline
