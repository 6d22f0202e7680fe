#pragma once

#include <string>

#include "engine/scene/component.h"

namespace duskline {

/// A call that content binds to an action of a component: "Menu.OnPlay", "Tabs.Open(2)", or "OnPlay" for an
/// action on this object or its nearest ancestor that has it. Every object also has the action SetActive(bool).
class BoundCall {
public:
    /// Does nothing once the target is gone.
    void operator()() const;

private:
    friend struct Codec<BoundCall>;

    Lifetime target;
    Fields::NamedAction action;
    Node argument;
};

template <>
struct Codec<BoundCall> {
    static void Read(const Node& node, BoundCall& value, ReadContext& context);
};

}  // namespace duskline
