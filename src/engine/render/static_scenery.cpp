/*
 * Registers the marker component, which has no fields or hooks of its own.
 */
#include "engine/render/static_scenery.h"

namespace duskline {

REGISTER_COMPONENT(StaticScenery);

}  // namespace duskline
