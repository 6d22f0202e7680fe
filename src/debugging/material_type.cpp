/*
 * Registers a component whose one field, the material, content must give.
 */
#include "debugging/material_type.h"

namespace duskline {

REGISTER_COMPONENT(MaterialType);

void MaterialType::Describe(Fields& fields) {
    fields.Required("TypeOfMaterial", TypeOfMaterial);
}

}  // namespace duskline
