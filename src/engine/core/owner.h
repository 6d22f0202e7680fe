#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace duskline {

class Owner;

/// Names an Owner by slot and generation, and tells whether it still exists. The default one never does.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Owner* owner);

    bool IsAlive() const { return slots[slot].generation == generation; }
    /// Whether it ever named an owner, alive or not.
    bool IsSet() const { return slot != 0; }
    /// The owner, or null once it is gone.
    Owner* Get() const { return IsAlive() ? slots[slot].owner : nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    struct Slot {
        Owner* owner;
        std::uint32_t generation;
    };
    static Slot* slots;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Anything that a Ref can point at, and that subscriptions, tweens and callbacks can end with.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// How error messages name it.
    virtual std::string DebugName() const;

private:
    friend class Lifetime;
    Lifetime lifetime;
};

inline Lifetime::Lifetime(const Owner* owner) {
    if (owner) *this = owner->lifetime;
}

/// Logs an exception that escaped from code called on the owner's behalf.
void ReportFailure(Lifetime owner, const std::exception& failure);

/// Calls game code; an exception costs that one call and is logged against the owner.
template <class Function>
void Guarded(Lifetime owner, Function&& function) {
    try {
        function();
    } catch (const std::exception& failure) {
        ReportFailure(owner, failure);
    }
}

}  // namespace duskline
