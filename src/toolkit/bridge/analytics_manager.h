#pragma once

#include "engine/engine.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {

/// Passes the bridge's analytics and privacy requests to the publisher, once that has initialised.
class AnalyticsManager final : public Component {
public:
    static inline Ref<AnalyticsManager> Instance;

    /// Raised once, when the publisher has initialised, before the analytics handlers are attached.
    Event<> OnBrambleInit;

    /// Sends a test event.
    void CustomEvent();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    void Subscribe();
};

}  // namespace duskline
