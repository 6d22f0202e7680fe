#include "engine/ui/ui_mask.h"

namespace duskline {

REGISTER_COMPONENT(UiMask);

}  // namespace duskline
