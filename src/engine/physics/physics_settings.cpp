/*
 * Reads which layers are scenery and which meet. Each pair is set both ways, so naming it under
 * one layer is enough and repeating it is harmless.
 */
#include "engine/physics/physics_settings.h"

namespace duskline {

void PhysicsSettings::Describe(Fields& fields) {
    std::map<std::string, std::vector<Layer>> meets;
    fields.Required("scenery", scenery);
    fields.Required("meets", meets);
    for (const auto& [name, others] : meets) {
        const Layer layer = Layer::Named(name);
        for (const Layer other : others) {
            matrix[layer.index].bits |= LayerMask::Of(other).bits;
            matrix[other.index].bits |= LayerMask::Of(layer).bits;
        }
    }
}

}  // namespace duskline
