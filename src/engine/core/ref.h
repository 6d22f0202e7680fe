#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/owner.h"

namespace duskline {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType, bool wasDestroyed);

/// A weak handle to an object, a component or one of its interfaces. It reads as empty once the target is destroyed,
/// and using an empty one throws. T may be incomplete wherever the handle is only stored or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(U* pointer) : target(pointer) {
        if constexpr (std::is_base_of_v<Owner, U>) {
            lifetime = pointer;
        } else {
            lifetime = dynamic_cast<const Owner*>(pointer);
        }
    }

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : target(other.Get()), lifetime(other) {}

    /// The target, or null. For immediate use only: store the Ref.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    T* operator->() const {
        if (!lifetime.IsAlive()) ThrowEmptyRef(typeid(T*), lifetime.IsSet());
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return lifetime.IsAlive(); }
    operator Lifetime() const { return lifetime; }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lifetime.Get() == Lifetime(other).Get();
    }
    bool operator==(const T* pointer) const { return Get() == pointer; }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace duskline
