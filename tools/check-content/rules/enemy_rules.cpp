/*
 * Checks where enemies and barrels carry their colliders, and that each enemy type has what
 * spawning it takes. Barrels and mechanical enemies share one check; other enemies must meet its
 * opposite.
 */
#include "check-content/content_rule.h"
#include "combat/damage/shootable.h"
#include "enemies/enemy_core.h"
#include "enemies/enemy_manager.h"
#include "enemies/props/barrel.h"
#include "enemies/stats/enemy_behaviour.h"
#include "engine/physics/collider.h"

namespace duskline {
namespace {

// Inactive hit boxes count too, so switching them off does not make a machine pass.
bool HasHitBoxes(const Component& body) {
    return !body.GetAllInChildren<Shootable>(Search::IncludeInactive).empty();
}

/// A machine ignores hits that name a zone, or would count them twice.
void ExpectOneCollider(const Component& machine) {
    if (!machine.Get<Collider>() || HasHitBoxes(machine))
        machine.ReportFault("needs a collider on its root, and no hit boxes");
}

const ContentRule enemyBodies = ForEach<EnemyCore>([](EnemyCore& enemy) {
    // Returns here because the test below demands the reverse: a machine with a lone root collider
    // would fail it.
    if (enemy.enemyCategoryType == EnemyCategoryType::Mechanical) return ExpectOneCollider(enemy);
    if (enemy.Get<Collider>() || !HasHitBoxes(enemy)) enemy.ReportFault("needs hit boxes, and no collider on its root");
});

const ContentRule barrelBodies = ForEach<Barrel>(ExpectOneCollider);

const ContentRule everyTypeCanSpawn = ForEach<EnemyManager>([](EnemyManager& manager) {
    for (const EnemyType type : EnumValues<EnemyType>()) {
        // None stands for no enemy, so it needs neither record nor template.
        if (type == EnemyType::None) continue;
        // Exactly one: a type with no record fails, and so does a type with two.
        const bool hasStats = std::ranges::count(manager.enemyBehaviours, type, &EnemyBehaviour::enemyType) == 1;
        if (!hasStats || !manager.GetEnemyByType(type)) {
            manager.ReportFault(Format("{} needs a template and one stat record", EnumName(type)));
        }
    }
});

}  // namespace
}  // namespace duskline
