#pragma once

#include "engine/engine.h"
#include "toolkit/bridge/remote_settings.h"

namespace duskline {

/// Announces the three remote records through the bridge once the publisher has initialised.
class RemoteSystemManager final : public Component {
public:
    /// The designer's records, until a usable remote one takes their place.
    Difficulty difficulty;
    ChestTime chestTime;
    AdsCustom adsCustom;

private:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void GetTQValuesAfterSQInit();
};

}  // namespace duskline
