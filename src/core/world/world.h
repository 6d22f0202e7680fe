#pragma once

#include "core/progression/level_type.h"
#include "engine/engine.h"

namespace duskline {

class Sprite;

/// The root of a level's scene.
class World final : public Component {
public:
    static inline Ref<World> Instance;
    /// The heights, in metres, to aim at on a body that is hidden and on one that stands.
    static constexpr float CoverHeight = 0.75f;
    static constexpr float UnCoverHeight = 1.5f;

    Asset<Sprite> GetIcon(LevelType type) const;
    void DisableWorld() { SetActive(false); }

    /// The parent of whatever is fired in the level.
    Ref<Transform> BulletHolder;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Zombie, human, boss.
    std::vector<Asset<Sprite>> icons;
};

}  // namespace duskline
