/*
 * Sets up the root of a level: on creation it gathers the level sets beneath it as its direct
 * children, and later it hands out icons by level type.
 */
#include "core/world/world.h"

#include "core/world/level_set.h"
#include "engine/ui/sprite.h"

namespace duskline {

REGISTER_COMPONENT(World);

void World::Describe(Fields& fields) {
    fields.Required("BulletHolder", BulletHolder);
    fields.Required("icons", icons);
    fields.Expect(icons.size() == 3, "icons", "expected the icons of zombie, human and boss levels");
}

void World::OnCreate() {
    if (!Instance) Instance = this;
    // Inactive sets are included, so one under a switched-off parent is moved too.
    for (const Ref<LevelSet>& set : GetAllInChildren<LevelSet>(Search::IncludeInactive))
        set->GetTransform()->SetParent(GetTransform());
}

Asset<Sprite> World::GetIcon(LevelType type) const {
    if (type == LevelType::Zombie) return icons.at(0);
    // Any type but zombie and human gets the boss icon.
    return icons.at(type == LevelType::Human ? 1 : 2);
}

}  // namespace duskline
