#pragma once

#include "engine/engine.h"

namespace duskline {

/// What the grenade and the helper drone go for.
struct EnemyTarget {
    Ref<Transform> body;
    /// The head, or else the best place to shoot it.
    Ref<Transform> mark;

    explicit operator bool() const { return static_cast<bool>(body); }
};

/// The zone's boss, or else the living, active enemy with the most health, the first of equals. Empty when there is
/// none.
EnemyTarget FindStrongestEnemy();

}  // namespace duskline
