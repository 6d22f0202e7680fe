#pragma once

#include "engine/core/ref.h"

namespace duskline {

class UiRect;

/// A component that catches the touches on its object and below, and hands those over one covered rectangle on to it,
/// as a spotlight does. It lets UiSystem::WouldReach see through.
class TouchRelay {
public:
    virtual ~TouchRelay() = default;

    /// Empty when it hands nothing on.
    virtual Ref<UiRect> RelayTarget() const = 0;
};

}  // namespace duskline
