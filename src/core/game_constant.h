#pragma once

#include "engine/engine.h"

namespace duskline {

/// The layers and tags by which bullets and the aim tell what they hit.
class GameConstant final : public Component {
public:
    static constexpr char SelectedCharacterKey[] = "DV_SelectedPlayableCharacter";
    static constexpr char SelectedLightGunKey[] = "DV_SelectedLightGun";

    Layer ShootableLayer;
    Layer StaticObstacleLayer;
    std::string PlayerTag;
    std::string EnemyTag;
    std::string EnemyArmorTag;

private:
    void Describe(Fields& fields) override;
};

}  // namespace duskline
