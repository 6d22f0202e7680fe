/*
 * Registers two marker components that hold no data or behaviour.
 */
#include "debugging/effect_light_markers.h"

namespace duskline {

REGISTER_COMPONENT(FPS_CustomLight);
REGISTER_COMPONENT(FPS_UseLight);

}  // namespace duskline
