#pragma once

#include "engine/engine.h"

namespace duskline {

class Collider;

// What a fighting bot reads of the fight. Points are screen pixels.

/// The living enemy of the current zone, boss, missile or grenade in the air that a collider is part of.
Ref<Component> FoeOf(const Collider& collider);
Vec3 MiddleOf(const Collider& collider);
bool IsLevelRunning();
/// The player is in a zone that has started, and touches reach the fight.
bool CanFight();
/// Where a finger goes down to fire: anywhere with auto-shoot, else the fire button.
Vec2 Trigger(Vec2 restingPlace);
float HealthPercentage();

}  // namespace duskline
