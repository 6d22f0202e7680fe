#pragma once

#include "enemies/enemy_type.h"
#include "engine/engine.h"

namespace duskline {

/// A zone's rule: `myType` is not spawned while an enemy of one of the other types is alive.
struct EnemySpawnTogetherInfo {
    EnemyType myType = EnemyType::None;
    std::vector<EnemyType> cantSpawnTogetherEnemyTypes;

    void Describe(Fields& fields) {
        fields.Required("myType", myType);
        fields.Required("cantSpawnTogetherEnemyTypes", cantSpawnTogetherEnemyTypes);
    }
};

}  // namespace duskline
