/*
 * Registers the component and reads its mark setting as optional.
 */
#include "combat/damage/hit_particle.h"

namespace duskline {

REGISTER_COMPONENT(HitParticle);

void HitParticle::Describe(Fields& fields) {
    fields.Optional("placeHitMark", placeHitMark);
}

}  // namespace duskline
