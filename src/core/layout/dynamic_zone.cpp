/*
 * Gathers some of the zone's covers, and at times a barrel, puts them in random order and sets
 * them out in a centred row before the zone sets up its enemy covers.
 */
#include "core/layout/dynamic_zone.h"

#include "core/zones/cover_entity.h"
#include "core/zones/zone.h"
#include "enemies/props/barrel.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(DynamicZone);

void DynamicZone::Describe(Fields& fields) {
    fields.Optional("barrels", barrels);
    fields.Optional("enemyCoverDistance", enemyCoverDistance);
    fields.Optional("enemyCoverSpacing", enemyCoverSpacing);
}

void DynamicZone::SetupEnemy(int coverCount) {
    const Ref<Zone> zone = Get<Zone>();
    std::vector<Ref<Transform>> targets;
    for (const Ref<Transform>& child : zone->EnemyCoverHolder->Children()) {
        // Children without a CoverEntity are passed over and do not use up coverCount.
        if (child->Get<CoverEntity>() && std::ssize(targets) < coverCount) targets.push_back(child);
    }
    // The barrel comes on top of coverCount, so a count of 3 can give four targets.
    if (Random::Value() < 0.5f && !barrels.empty()) targets.push_back(barrels.front()->GetTransform());
    Shuffle(targets);

    const float spacing = Random::Float(enemyCoverSpacing.x, enemyCoverSpacing.y);
    // Centres the row on the zone's x = 0: three targets with a spacing of 2 start at -2 and stand
    // at -2, 0 and 2.
    float x = -spacing * (std::ssize(targets) - 1) / 2;
    for (const Ref<Transform>& target : targets) {
        target->SetLocalPosition(
            {x, target->LocalPosition().y, Random::Float(enemyCoverDistance.x, enemyCoverDistance.y)});
        target->SetActive(true);
        target->LookAt(zone->PlayerCover->GetTransform()->Position());
        x += spacing;
    }
    zone->SetupEnemyCovers();
}

}  // namespace duskline
