#pragma once

#include "engine/engine.h"

namespace duskline {

class CoverEntity;
class PlayerEntity;
class Zone;

/// For a test scene: runs the player to a zone, and from cover to cover on request.
class CoverSwitchTest final : public Component {
    void Describe(Fields& fields) override;
    void OnStart() override;
    void SwitchCover();
    void SpawnPlayer();

    Ref<PlayerEntity> playerEntity;
    Ref<Zone> zone;
    std::vector<Ref<CoverEntity>> coverEntities;
    std::size_t coverIndex = 0;
};

}  // namespace duskline
