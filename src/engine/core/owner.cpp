/*
 * Hands each Owner a slot in a shared table and marks it with a generation, which is how a
 * Lifetime tells a living owner from a destroyed one. Construction takes a free slot, and
 * destruction raises its generation and returns it for reuse. Failures are logged here under the
 * owner's name.
 */
#include "engine/core/owner.h"

#include <stdexcept>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace duskline {

// Slot 0 is never handed out, and its generation never matches that of an unset Lifetime.
Lifetime::Slot* Lifetime::slots = [] {
    // Serves as slot 0 until the first Owner points Lifetime::slots at the table.
    static Slot unset{nullptr, 1};
    return &unset;
}();

namespace {

template <class Slot>
struct SlotTable {
    std::vector<Slot> slots{{nullptr, 1}};
    std::vector<std::uint32_t> free;
};

/// Never freed, so that static Refs and events can still be read while the process ends.
template <class Slot>
SlotTable<Slot>& Table() {
    static auto* table = new SlotTable<Slot>;
    return *table;
}

}  // namespace

Owner::Owner() {
    auto& table = Table<Lifetime::Slot>();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        // Growing the vector may move its storage, so the pointer that every Lifetime reads
        // through is refreshed.
        Lifetime::slots = table.slots.data();
    }
    lifetime.slot = table.free.back();
    table.free.pop_back();
    lifetime.generation = table.slots[lifetime.slot].generation;
    table.slots[lifetime.slot].owner = this;
}

Owner::~Owner() {
    auto& table = Table<Lifetime::Slot>();
    // The new generation ends all Lifetimes of this owner: if they hold 1, the slot now says 2,
    // and its next owner gets 2. Derived destructors have run by now, and during them the owner
    // still counted as alive.
    table.slots[lifetime.slot] = {nullptr, lifetime.generation + 1};
    table.free.push_back(lifetime.slot);
}

std::string Owner::DebugName() const {
    return TypeName(typeid(*this));
}

void ReportFailure(Lifetime owner, const std::exception& failure) {
    const Owner* culprit = owner.Get();
    if (!culprit) return Log::Error(failure.what());
    Log::Error(Format("{} [{}]: {}", culprit->DebugName(), TypeName(typeid(*culprit)), failure.what()));
}

void ThrowEmptyRef(const std::type_info& pointerType, bool wasDestroyed) {
    throw std::logic_error(Format("used {} {}", wasDestroyed ? "a destroyed" : "an empty", TypeName(pointerType)));
}

}  // namespace duskline
