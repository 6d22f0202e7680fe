/*
 * Loads the hit layers and tags from content, all of them required.
 */
#include "core/game_constant.h"

namespace duskline {

REGISTER_COMPONENT(GameConstant);

void GameConstant::Describe(Fields& fields) {
    fields.Required("ShootableLayer", ShootableLayer);
    fields.Required("StaticObstacleLayer", StaticObstacleLayer);
    const auto tag = [&fields](std::string_view name, std::string& value) {
        fields.Required(name, value);
        // Checked only on reading, so that a misspelt tag is reported at load instead of silently
        // matching nothing.
        if (fields.IsReading()) fields.Expect(IsKnownTag(value), name, "is not a tag");
    };
    tag("PlayerTag", PlayerTag);
    tag("EnemyTag", EnemyTag);
    tag("EnemyArmorTag", EnemyArmorTag);
}

}  // namespace duskline
