/*
 * Sets up a random number of zones in a wandering row, switches the others off, has each zone
 * arrange its enemies, and then lets the sector set up its zones.
 */
#include "core/layout/dynamic_level_manager.h"

#include "core/layout/dynamic_zone.h"
#include "core/zones/sector.h"

namespace duskline {

REGISTER_COMPONENT(DynamicLevelManager);

void DynamicLevelManager::Describe(Fields& fields) {
    fields.Required("sector", sector);
    fields.Required("zones", zones);
    fields.Optional("zoneStartPosition", zoneStartPosition);
    fields.Optional("zoneSpace", zoneSpace);
    fields.Optional("zoneOffsetPosition", zoneOffsetPosition);
    fields.Action("Setup", this, &DynamicLevelManager::Setup);
}

void DynamicLevelManager::Setup() {
    const int count = Random::Int(2, 5);
    // The first sideways shift is half as wide as the later ones: with a zoneOffsetPosition of 10
    // it stays within 5 metres, while each later step adds up to 10 to the offset so far.
    Vec3 offset(Random::Float(-zoneOffsetPosition, zoneOffsetPosition) / 2, 0, zoneStartPosition);
    for (int i = 0; i < std::ssize(zones); ++i) {
        zones[i]->SetActive(i < count);
        if (i >= count) continue;
        zones[i]->GetTransform()->SetPosition(GetTransform()->Position() + offset);
        offset += Vec3(Random::Float(-zoneOffsetPosition, zoneOffsetPosition), 0, zoneSpace);
    }
    for (const Ref<DynamicZone>& zone : zones) zone->SetupEnemy(Random::Int(2, 4));
    sector->SetupZones();
}

}  // namespace duskline
