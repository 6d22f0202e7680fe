#pragma once

#include "engine/engine.h"

namespace duskline {

class PlayerEntity;

/// Where the selected character enters the level.
class PlayerSpawner final : public Component {
public:
    static inline Ref<PlayerSpawner> Instance;
    Ref<PlayerEntity> playerEntity;

    void SpawnPlayer(Callback<> OnComplete);

private:
    void OnCreate() override;
};

}  // namespace duskline
