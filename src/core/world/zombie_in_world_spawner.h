#pragma once

#include "engine/engine.h"

namespace duskline {

class BaseZombieEnemy;
enum class EnemyType;

/// Holds, as its children, the zombies that stand in a zone from the start.
class ZombieInWorldSpawner final : public Component {
public:
    /// Any other type would be counted, but never come to life.
    static bool CanBePlaced(EnemyType type);

    int GetEnemyCount() const { return static_cast<int>(allInWorldZombies.size()); }
    /// Hands them to the spawner, the first time it is called.
    void ActivateAllZombies();

    std::vector<Ref<BaseZombieEnemy>> allInWorldZombies;

private:
    void OnLoaded() override;

    bool activated = false;
};

}  // namespace duskline
