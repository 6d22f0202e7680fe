#include "core/world/level_set.h"

namespace duskline {

REGISTER_COMPONENT(LevelSet);

}  // namespace duskline
