/*
 * Makes MainLight a required field, because WorldVisualData::OnValueChange writes the sun's colour
 * and intensity straight through it.
 */
#include "core/world/light_manager.h"

#include "engine/render/light.h"

namespace duskline {

REGISTER_COMPONENT(LightManager);

void LightManager::Describe(Fields& fields) {
    fields.Required("MainLight", MainLight);
}

}  // namespace duskline
