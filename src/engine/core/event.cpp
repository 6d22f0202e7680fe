/*
 * Edits an event's handler list by copying it, changing the copy and swapping the shared pointer,
 * so a raise already under way finishes over the list it began with.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace duskline {

void EventBase::Add(Handler handler) {
    std::vector<Handler> next;
    if (handlers) next = *handlers;
    // Handlers of destroyed owners are swept out on the next subscription; until then they stay
    // listed.
    std::erase_if(next, [](const Handler& old) { return !old.owner.IsAlive(); });
    next.push_back(std::move(handler));
    handlers = std::make_shared<const std::vector<Handler>>(std::move(next));
}

void EventBase::RemoveLast(Lifetime owner, const MethodKey& method) {
    if (!handlers) return;
    std::vector<Handler> next = *handlers;
    const auto last = std::find_if(next.rbegin(), next.rend(), [&](const Handler& handler) {
        return handler.owner == owner && handler.method == method;
    });
    if (last == next.rend()) return;
    // A reverse iterator's base() lies one past its element, hence the extra step: with 3 handlers
    // and a match on the last, this erases index 2.
    next.erase(std::next(last).base());
    handlers = std::make_shared<const std::vector<Handler>>(std::move(next));
}

void EventBase::UnsubscribeAll(Lifetime owner) {
    if (!handlers) return;
    std::vector<Handler> next = *handlers;
    std::erase_if(next, [&](const Handler& handler) { return handler.owner == owner; });
    handlers = std::make_shared<const std::vector<Handler>>(std::move(next));
}

bool EventBase::HasSubscribers() const {
    return handlers && std::ranges::any_of(*handlers, [](const Handler& handler) { return handler.owner.IsAlive(); });
}

}  // namespace duskline
